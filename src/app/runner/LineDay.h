#pragma once
// Which day a text belongs to, read from its name as the identifier table groups them:
// "Level1End3", "level5cg1", "day9start", "Day16Start", "level20convo2end" start with their
// day; "CongratsHire14" ends with it. Names without a day ("CongratsHire", "sophieconvo",
// "idok") are shared and belong to every day. Used to catch a dialogue box that one day's
// scene data binds to another day's lines (day 7 greeting the developers with day 5's).
#include <string_view>

namespace td {

// 1 to the number of days (saved::kDays), or 0 for a shared text.
int storyDayOf(std::string_view name);

}  // namespace td
