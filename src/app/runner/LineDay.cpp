/*
 * Reads a day number out of a text's name, first after a leading day word, then from the digits at
 * its end.
 */
#include "app/runner/LineDay.h"

#include <cctype>

#include "game/state/SavedKeys.h"

namespace td {

namespace {

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool startsWithWord(std::string_view name, std::string_view word) {
    if (name.size() < word.size()) return false;
    // Only the name is lowered, so `word` must be given in lower case.
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != word[i]) return false;
    return true;
}

// The number at the front of `digits`, or 0 when it is not a day's.
int dayNumber(std::string_view digits) {
    int day = 0;
    // Stopping once the number passes kDays keeps a long run of digits from overflowing. "5cg1"
    // stops at 'c' and gives 5.
    for (std::size_t i = 0; i < digits.size() && isDigit(digits[i]) && day <= saved::kDays; ++i)
        day = day * 10 + (digits[i] - '0');
    return day >= 1 && day <= saved::kDays ? day : 0;
}

}  // namespace

int storyDayOf(std::string_view name) {
    for (std::string_view word : {"level", "day", "lvl"})
        if (startsWithWord(name, word) && name.size() > word.size() && isDigit(name[word.size()]))
            return dayNumber(name.substr(word.size()));
    std::size_t digits = name.size();
    while (digits > 0 && isDigit(name[digits - 1])) --digits;
    // No digits at the end, or nothing but digits, names no day.
    if (digits == 0 || digits == name.size()) return 0;
    return dayNumber(name.substr(digits));
}

}  // namespace td
