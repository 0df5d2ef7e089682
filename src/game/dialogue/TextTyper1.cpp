#include "game/dialogue/TextTyper1.h"

#include "game/level/LevelControl.h"
#include "game/level/TourTiming.h"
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
    LevelControl* lc = director();
    if (!lc) return;
    const int c = lc->camIndex1;
    fetchTextWidget();
    call(&TextTyper1::MessageChange);
    if (c >= 0 && static_cast<std::size_t>(c) < lc->level1EndConvoClip.size() && bound(lc->convesationSource))
        lc->convesationSource->setClip(lc->level1EndConvoClip[static_cast<std::size_t>(c)]);
    clearText();
    startRoutine(ObjectiveTextCharbyChar(true));
    ++lc->indexchat;
    playOwnVoice();
}

void TextTyper1::MessageChange() {
    LevelControl* lc = director();
    if (!lc) return;
    const int c = lc->camIndex1;
    const bool inRange = c >= 0 && static_cast<std::size_t>(c) < lc->level1EndConvo.size();
    const std::string name = inRange ? lc->level1EndConvo[static_cast<std::size_t>(c)] : std::string();
    message = !inRange ? std::string() : languageCheck ? lookUp(name) : name;
}

void TextTyper1::lineTyped() {
    advanceLineCounter();
    call(&TextTyper1::InvokeStop);
}

void TextTyper1::advanceLineCounter() {
    if (LevelControl* lc = director()) ++lc->camIndex1;
}

void TextTyper1::InvokeStop() {
    stopOwnVoice();
}

}  // namespace td
