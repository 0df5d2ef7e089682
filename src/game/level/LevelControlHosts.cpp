// The director as the folders below it see it: the dialogue boxes' host and the tour's
// guides, answered from day 1's bindings and the director's own steps.
#include "game/level/Day1.h"
#include "game/level/LevelControl.h"

namespace td {

// Gives the dialogue boxes and the tour a way into the director's state and steps. The line
// counters go out as references, so whoever counts through them changes the director's own fields.
// Day 1's figures and marks are looked up through the bindings in day1::kDay, and a request to
// move the day on ends in a call or a named step.
int& LevelControl::linesStarted() { return indexchat; }
int& LevelControl::linesEnded() { return camIndex1; }
const Ref<AudioSource>& LevelControl::conversationSource() const { return convesationSource; }

DayOneConversation LevelControl::dayOneConversation() const {
    return {.openingLines = level1Conversation,
            .openingClips = level1ConversationClip,
            .closingLines = level1EndConvo,
            .closingClips = level1EndConvoClip,
            .box = (*this)[day1::kDay.conversationBox],
            .camera = (*this)[day1::kDay.conversationCamera],
            .designer = {.character = (*this)[day1::kDay.designerGuide],
                         .boxMark = (*this)[day1::kDay.designerBoxAt],
                         .cameraMark = (*this)[day1::kDay.designerCameraAt]},
            .boss = {.character = (*this)[day1::kDay.bossGuide],
                     .boxMark = (*this)[day1::kDay.bossBoxAt],
                     .cameraMark = (*this)[day1::kDay.bossCameraAt]}};
}

void LevelControl::setTalking(const Ref<GameObject>& who, bool talking) {
    // The two flags are set as opposites: with talking false, talk goes off and idle goes on.
    animBool(who, "talk", talking);
    animBool(who, "idle", !talking);
}

void LevelControl::openingConversationEnded() { call(&day1::ConvoEnd); }
void LevelControl::takeStep(std::string_view step) { invoke(step); }

GameObject* LevelControl::guide(TourGuide who) const {
    // Any value other than Boss yields the designer.
    return (*this)[who == TourGuide::Boss ? day1::kDay.bossGuide : day1::kDay.designerGuide].get();
}

}  // namespace td
