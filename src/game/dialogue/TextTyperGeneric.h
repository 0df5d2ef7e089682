#pragma once
// The dialogue box of the conversations after day 1: a first line, follow-up lines with their
// voice clips, an optional button to reveal, and one flag choosing which step of the level
// director follows the last line.
#include <string>
#include <vector>

#include "game/dialogue/Typewriter.h"

namespace td {

class TextTyperGeneric : public Typewriter {
public:
    // On day 10 (saved level index 9) queuing the sixth follow-up line starts the applause.
    static constexpr int kClappingLevel = 9;
    static constexpr int kClappingFollowUp = 6;

    std::string messagetoShow;
    std::string languageId;
    // End-dispatch flags (at most one per box; the first set one in the table's order wins).
    bool level3convo = false, level5convo = false, level7convo = false, level8convo = false, level9convo = false,
         level10convo = false, level15convo = false, level16convo = false, level17convo = false,
         level19convo = false, level20convo = false, level20Endconvo = false, lvl8intro1 = false,
         lvl8intro2 = false, lvl8intro3 = false, lvl8intro4 = false, cgLvl5 = false, devLvl7 = false,
         jack11End = false, hrLvl12 = false, level13convo = false;
    int totalIndex = 0;
    std::vector<std::string> nextTxts;
    std::vector<Clip> nextTxtsClip;
    int txtIndex = 0;
    bool btnTrue = false;
    Ref<GameObject> btn;
    bool secondtxt = false;
    bool languageCheck = false;
    bool scndTimeinfun = false;

    void onEnable() override;
    void AfterOneSec();
    void InvokeStop();
    void MessageChange();
    void MessageChange1();

    // One row of the end dispatch: the flag, the box's own step, its delay after the last
    // line, and the level-director step that step calls.
    struct EndRow {
        const char* flagName;
        bool TextTyperGeneric::*flag;
        const char* step;
        double delay;
        const char* directorStep;
    };
    static const std::vector<EndRow>& endDispatch();
    // The body of each of the end steps: calls the row's step on the level director.
    void runEndStep(const EndRow& row);

private:
    void lineTyped() override;
    void queueFollowUp();
    void dispatchEnd();
};

}  // namespace td
