#include "game/state/TeamAtTheEnd.h"

#include <array>

namespace td {

namespace {

// The hiring days and who each one brings, in the order they join (day 6 brings two).
constexpr std::array<TeamMember, 6> kStoryCast{{
    {"jack", "creditJack"},      // day 2
    {"freya", "creditFreya"},    // day 4
    {"harry", "creditHarry"},    // day 6
    {"lilly", "creditLilly"},    // day 6, the boss took her too
    {"sophie", "creditSophie"},  // day 14
    {"maya", "creditMaya"},      // day 18
}};

}  // namespace

std::vector<TeamMember> teamAtTheEnd(const Store* /*store*/) { return {kStoryCast.begin(), kStoryCast.end()}; }

}  // namespace td
