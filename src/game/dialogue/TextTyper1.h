#pragma once
// The dialogue box of day 1's closing lines: each activation types the next line of the level
// director's closing array. The tour activates it by enabling its controller again at every
// stop; showing the panel that holds the box (as the tour does on each arrival, 4 s before the
// line is due) starts nothing, or every stop after the first would get a second line.
#include "game/dialogue/Typewriter.h"

namespace td {

class TextTyper1 : public Typewriter {
public:
    bool languageCheck = true;

    void onEnable() override;
    void onDisable() override;
    void AfterOneSec();
    void InvokeStop();
    void MessageChange();

private:
    void lineTyped() override;
    void advanceLineCounter();
    bool hiddenWithPanel_ = false;  // stopped because its object stopped being live
};

}  // namespace td
