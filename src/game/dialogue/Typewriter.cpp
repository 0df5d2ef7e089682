#include "game/dialogue/Typewriter.h"
#include "game/state/SavedKeys.h"

#include "game/dialogue/TextLookup.h"
#include "game/dialogue/Utf16Steps.h"
#include "game/level/LevelControl.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Store.h"

namespace td {

Routine Typewriter::ObjectiveTextCharbyChar(bool playConversationSource) {
    if (playConversationSource) {
        if (LevelControl* lc = director(); lc && bound(lc->convesationSource)) lc->convesationSource->play();
    }
    // Steps are taken from the line as it was when typing began; a new message set while
    // typing shows from the next line on.
    const std::vector<std::string> steps = utf16Steps(message);
    typing_ = true;
    for (const std::string& piece : steps) {
        if (!piece.empty() && textComp) textComp->appendText(piece);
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

bool Typewriter::takeUnfinishedLine() {
    const bool cut = typing_;
    typing_ = false;
    return cut;
}

LevelControl* Typewriter::director() const {
    if (!LevelControl::instance) engine().warnOnce(this, object().path() + ": no level director for this dialogue box");
    return LevelControl::instance;
}

int Typewriter::savedLevelNo() const {
    return saved::read(engine().store(), saved::levelNo);
}

std::string Typewriter::lookUp(const std::string& identifierName) const {
    return textOfIdentifierName(engine(), identifierName);
}

std::string Typewriter::speakerName() const {
    const std::string id = speakerId();
    return id.empty() ? std::string() : lookUp(id);
}

}  // namespace td
