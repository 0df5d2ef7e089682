#include "game/dialogue/TextTyper1.h"

#include "game/dialogue/DialogueHost.h"
#include "game/dialogue/TourTiming.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(TextTyper1) {
    cls.field("languageCheck", &TextTyper1::languageCheck)
        .step("AfterOneSec", &TextTyper1::AfterOneSec)
        .step("InvokeStop", &TextTyper1::InvokeStop)
        .step("MessageChange", &TextTyper1::MessageChange);
}

void TextTyper1::onEnable() {
    if (hiddenWithPanel_) {  // the panel is shown again: the box waits for the tour
        hiddenWithPanel_ = false;
        return;
    }
    schedule(&TextTyper1::AfterOneSec, tour::kClosingLineDelay);
}

// A closing line can be longer than the guides stay at a stop: the tour then hides the box,
// or (after the last stop) restarts it for the final line, while the line still types. The
// line was spoken at its stop all the same: its typing ends and the counter moves on, so the
// next line is the next department's and never two lines type over each other.
void TextTyper1::onDisable() {
    hiddenWithPanel_ = !object().live();
    if (takeUnfinishedLine()) {
        stopRoutines();
        advanceLineCounter();
    }
}

void TextTyper1::AfterOneSec() {
    if (hidden()) return;
    DialogueHost* h = host();
    if (!h) return;
    const int c = h->linesEnded();
    const std::vector<Clip>& clips = h->dayOneConversation().closingClips;
    fetchTextWidget();
    call(&TextTyper1::MessageChange);
    if (c >= 0 && static_cast<std::size_t>(c) < clips.size() && bound(h->conversationSource()))
        h->conversationSource()->setClip(clips[static_cast<std::size_t>(c)]);
    clearText();
    startRoutine(ObjectiveTextCharbyChar(true));
    ++h->linesStarted();
    playOwnVoice();
}

void TextTyper1::MessageChange() {
    DialogueHost* h = host();
    if (!h) return;
    const int c = h->linesEnded();
    const std::vector<std::string>& lines = h->dayOneConversation().closingLines;
    const bool inRange = c >= 0 && static_cast<std::size_t>(c) < lines.size();
    const std::string name = inRange ? lines[static_cast<std::size_t>(c)] : std::string();
    message = !inRange ? std::string() : languageCheck ? lookUp(name) : name;
}

void TextTyper1::lineTyped() {
    advanceLineCounter();
    call(&TextTyper1::InvokeStop);
}

void TextTyper1::advanceLineCounter() {
    if (DialogueHost* h = host()) ++h->linesEnded();
}

void TextTyper1::InvokeStop() { stopOwnVoice(); }

}  // namespace td
