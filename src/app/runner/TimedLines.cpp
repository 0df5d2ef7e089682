#include "app/runner/TimedLines.h"

#include <algorithm>

#include "game/dialogue/TourTiming.h"

namespace td {

namespace {

// The table's rows hold spans into these arrays, not copies, so the arrays must live as long as it
// does.
constexpr std::string_view kTourStopLines[] = {"Level1End1", "Level1End2", "Level1End3", "Level1End4", "Level1End5"};
constexpr std::string_view kTourLastLine[] = {"Level1End6"};

constexpr TimedLines kTable[] = {
    {1, kTourStopLines, tour::kSecondsForALineAtAStop, "before the guides leave the stop"},
    {1, kTourLastLine, tour::kSecondsForTheLastLine, "before the congratulation panel hides it"},
};

}  // namespace

std::span<const TimedLines> timedLines() { return kTable; }

// std::find, not the ranges one: the browser build's standard library has no ranges algorithms.
const TimedLines* timedLinesOf(std::string_view name) {
    for (const TimedLines& row : kTable)
        if (std::find(row.names.begin(), row.names.end(), name) != row.names.end()) return &row;
    return nullptr;
}

}  // namespace td
