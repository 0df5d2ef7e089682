#include "game/dialogue/GameTexts.h"

namespace td {

namespace {

constexpr std::string_view kNames[] = {
    // Day 7: the objective panel and HR's instruction to the development team.
    "level7obj",
    "level7dev1",
    "level7dev2",
    "level7dev3",
    "level7dev4",
    // Day 8: Lilly's introduction, the fourth.
    "level8lilly1",
    "level8lilly2",
    "level8lilly3",
    "level8lilly4",
};

}  // namespace

std::span<const std::string_view> gameTextNames() { return kNames; }

}  // namespace td
