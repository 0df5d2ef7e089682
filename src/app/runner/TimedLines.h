#pragma once
// Lines that a day moves past on a clock of its own instead of waiting for the box to finish
// them: day 1's tour walks on and its congratulation panel takes the last line away at fixed
// times. Each such line must be typed to its end, in every language, within the seconds its
// day gives it, or the player reads it cut off mid-sentence. `twentydays --check` measures
// every table against this list; a day whose script hides or replaces a box on a timer adds
// its lines here with the time its script leaves them.
#include <optional>
#include <span>
#include <string_view>

namespace td {

struct TimedLines {
    int day;
    std::span<const std::string_view> names;  // identifier or game-text names
    double seconds;                           // from the line's first character to its deadline
    std::string_view deadline;                // what happens then, as the fault says it
};

std::span<const TimedLines> timedLines();

// The row that times `name` (exact spelling), if any.
const TimedLines* timedLinesOf(std::string_view name);

}  // namespace td
