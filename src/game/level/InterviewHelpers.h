#pragma once
// What the interview days and day 8's introductions share: a candidate's sheet, and the boss's
// door opened for the next person.
#include "game/level/LevelControl.h"
#include "game/level/SharedBindings.h"

namespace td::interviews {

// A sheet material shows one candidate's sheet of the atlas; the offset's y picks the sheet
// (x is always 0.5, tools/SHEETS.md).
inline void showSheet(LevelControl& lc, const Ref<Material>& sheet, float y) {
    if (lc.bound(sheet)) sheet->setOffset({0.5f, y});
}

// The script only ever opens the boss's door; the door's own zone closes it behind the
// candidate who walks through.
inline void openBossDoor(LevelControl& lc) {
    lc.animBool(lc[shared::doorLvl4], "dooropen", true);
    lc.animBool(lc[shared::doorLvl4], "doorclose", false);
}

}  // namespace td::interviews
