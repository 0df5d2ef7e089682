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
             {"level3convo", "Level3Chat", 1.5, "Level3ConrolActive"},
             {"level8convo", "Afterone8", 2.0, "ConvoEndLvl8"},
             {"level9convo", "Afterone9", 2.0, "ConvoEndLvl9"},
             {"level10convo", "Afterone10", 2.0, "ConvoEndLvl10"},
             {"level15convo", "Afterone15", 2.0, "ConvoEndLvl15"},
             {"level19convo", "Afterone19", 2.0, "ConvoEndLvl19"},
             {"level20convo", "Afterone20", 2.0, "Level20ConrolActiveAfterBoss"},
             {"level20Endconvo", "Afterone20End", 2.0, "ConvoEndLvl20"},
             {"level16convo", "Afterone16", 2.0, "Level16ConrolActiveAfterBoss"},
             {"level17convo", "Afterone17", 2.0, "Level17ConrolActiveAfterBoss"},
             {"lvl8intro1", "Afterone8Intro2", 1.0, "Secondcandid"},
             {"lvl8intro2", "Afterone8Intro3", 1.0, "Thirdcandid"},
             {"lvl8intro3", "Afterone8Intro4", 1.0, "Fourthcandid"},
             {"lvl8intro4", "Afterone8Intro5", 1.0, "FourthcandidateOut"},
             {"jack11End", "JackGo11", 1.0, "JackReturn11"},
             {"hrLvl12", "HrLvl12End", 1.0, "ConvoEndLvl12"},
             {"level13convo", "Level13Chat", 1.5, "Level13ConrolEnd"},
         })
        TextTyperGeneric::addEndRow(row);
    return true;
}();

}  // namespace

}  // namespace td
