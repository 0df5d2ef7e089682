#pragma once
// The typewriter reveals a line one UTF-16 code unit per step (the pace the texts were timed
// with), but the text widgets hold UTF-8. This splits a UTF-8 line into those steps: step i
// carries the bytes that become visible with code unit i. A character outside the basic plane
// is two code units and so two steps; its first step shows nothing and its second shows the
// whole character, so the widget never holds half of a character's bytes.
#include <string>
#include <string_view>
#include <vector>

namespace td {

// Bytes that are not valid UTF-8 each become one U+FFFD step, so a broken text still types
// at a steady pace instead of stalling or showing garbage halves.
std::vector<std::string> utf16Steps(std::string_view utf8);

// The number of UTF-16 code units of a UTF-8 text (the typing time is 0.05 s per unit).
std::size_t utf16Length(std::string_view utf8);

}  // namespace td
