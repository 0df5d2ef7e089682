/*
 * Supplies the pieces a box combines to play one line. The box fetches and clears its widget,
 * fills message and starts the routine, which reports back through lineTyped(). Director, saved
 * level and translated texts are asked for anew at each call, so no copy can go stale.
 */
#include "game/dialogue/Typewriter.h"

#include "game/dialogue/DialogueHost.h"
#include "game/dialogue/TextLookup.h"
#include "game/dialogue/Utf16Steps.h"
#include "game/state/LevelDirector.h"
#include "game/state/SavedKeys.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Store.h"

namespace td {

Routine Typewriter::ObjectiveTextCharbyChar(bool playConversationSource) {
    if (playConversationSource) {
        if (DialogueHost* h = host(); h && bound(h->conversationSource())) h->conversationSource()->play();
    }
    // Steps are taken from the line as it was when typing began; a new message set while
    // typing shows from the next line on.
    const std::vector<std::string> steps = utf16Steps(message);
    // The widget is given the complete text before the first piece appears. Pieces are appended to
    // what it already shows, so a box calls clearText() first.
    if (textComp) {
        std::string whole = textComp->text();
        for (const std::string& piece : steps) whole += piece;
        textComp->typeTowards(std::move(whole));
    }
    typing_ = true;
    for (const std::string& piece : steps) {
        if (!piece.empty() && textComp) textComp->appendText(piece);
        // Empty pieces wait too, and a line without a widget keeps its full time: 40 units take 40
        // * 0.05 = 2 s before lineTyped().
        co_await waitGame(kPace);
    }
    typing_ = false;
    lineTyped();
}

void Typewriter::fetchTextWidget() {
    textComp = object().get<Text>();
    textComp.field = "textComp";
    if (!textComp) engine().warnOnce(this, object().path() + ": a dialogue box needs a Text on its object");
}

void Typewriter::clearText() {
    if (textComp) textComp->setText("");
}

void Typewriter::playOwnVoice() {
    if (auto* voice = object().get<AudioSource>()) voice->play();
}

void Typewriter::stopOwnVoice() {
    if (auto* voice = object().get<AudioSource>()) voice->stop();
}

// Reading clears the mark, so a cut line is reported once and TextTyper1 counts it once.
bool Typewriter::takeUnfinishedLine() {
    const bool cut = typing_;
    typing_ = false;
    return cut;
}

DialogueHost* Typewriter::host() const {
    DialogueHost* found = levelDirectorAs<DialogueHost>(engine());
    if (!found) engine().warnOnce(this, object().path() + ": no level director for this dialogue box");
    return found;
}

int Typewriter::savedLevelNo() const { return saved::read(engine().store(), saved::levelNo); }

std::string Typewriter::lookUp(const std::string& identifierName) const {
    return textOfIdentifierName(engine(), identifierName);
}

std::string Typewriter::speakerName() const {
    const std::string id = speakerId();
    return id.empty() ? std::string() : lookUp(id);
}

}  // namespace td
