#pragma once
// The steps of day 1 that other controllers reach by their function: the opening box ends
// the conversation, and a reward ends the day's introduction as the skip button does.
namespace td {

class LevelControl;

namespace day1 {
void ConvoEnd(LevelControl& lc);
void SkipLevel1(LevelControl& lc);
}  // namespace day1

}  // namespace td
