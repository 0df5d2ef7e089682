#pragma once
// The dialogue box of day 1's closing lines: each activation types the next line of the level
// director's closing array (the tour re-enables it at every stop).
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
};

}  // namespace td
