#pragma once
// Text from outside (an argument, a message SQLite makes of a damaged file's schema) as a fault
// line shows it: a newline or a terminal's control sequence in it would split the line or play
// on the terminal, so each control character is shown escaped ("\n", "\x1b"), and a huge text
// is cut after `maxChars` bytes (never inside a character) with "...".
#include <cstddef>
#include <string>
#include <string_view>

namespace td {

std::string oneLine(std::string_view text, std::size_t maxChars = 240);

}  // namespace td
