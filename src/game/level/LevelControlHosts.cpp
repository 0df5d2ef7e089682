// The director as the folders below it see it: the dialogue boxes' host and the tour's
// guides, answered from day 1's bindings and the director's own steps.
#include "game/level/Day1.h"
#include "game/level/LevelControl.h"

namespace td {

int& LevelControl::linesStarted() { return indexchat; }
int& LevelControl::linesEnded() { return camIndex1; }
const Ref<AudioSource>& LevelControl::conversationSource() const { return convesationSource; }

DayOneConversation LevelControl::dayOneConversation() const {
    return {.openingLines = level1Conversation,
            .openingClips = level1ConversationClip,
            .closingLines = level1EndConvo,
            .closingClips = level1EndConvoClip,
            .box = talkDialog,
            .camera = Level1origCam,
            .designer = {.character = designer, .boxMark = designRef, .cameraMark = desinerPos},
            .boss = {.character = boss, .boxMark = bossRef, .cameraMark = bossPosition}};
}

void LevelControl::setTalking(const Ref<GameObject>& who, bool talking) {
    animBool(who, "talk", talking);
    animBool(who, "idle", !talking);
}

void LevelControl::openingConversationEnded() { call(&day1::ConvoEnd); }
void LevelControl::takeStep(std::string_view step) { invoke(step); }

GameObject* LevelControl::guide(TourGuide who) const { return who == TourGuide::Boss ? boss.get() : designer.get(); }

}  // namespace td
