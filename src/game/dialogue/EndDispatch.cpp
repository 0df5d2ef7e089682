// Which level-director step follows the last line of a generic dialogue box: a box sets one
// flag, and the flag's row says the box's own step, its delay and the director's step.
#include "game/dialogue/TextTyperGeneric.h"

#include <initializer_list>

namespace td {

namespace {

// The ends of the days whose scripts do not add their own yet, in the order they were always
// tested.
[[maybe_unused]] const bool kOlderEnds = [] {
    for (const TextTyperGeneric::EndRow& row : std::initializer_list<TextTyperGeneric::EndRow>{
             {"level5convo", "Afterone", 1.0, "Level5ConrolActiveAfterBoss"},
             {"level7convo", "Afterone7", 1.0, "Level7ConrolActiveAfterBoss"},
             {"cgLvl5", "Afterone1", 1.0, "CgInstructionEnd"},
             {"devLvl7", "DevAfterone7", 1.0, "DevInstructionEnd"},
         })
        TextTyperGeneric::addEndRow(row);
    return true;
}();

}  // namespace

}  // namespace td
