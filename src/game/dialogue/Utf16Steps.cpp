/*
 * Cuts a UTF-8 line into the pieces the typewriter shows, one per UTF-16 code unit, and derives
 * the text's length from the same cut.
 */
#include "game/dialogue/Utf16Steps.h"

#include "platform/Utf8.h"

namespace td {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

std::vector<std::string> utf16Steps(std::string_view utf8) {
    std::vector<std::string> steps;
    // The byte count is enough room: even a four-byte character yields only two steps.
    steps.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t len = decodeUtf8At(utf8, i, cp);
        if (len == 0) {
            steps.emplace_back(kReplacement);
            ++i;
            continue;
        }
        if (cp >= 0x10000) steps.emplace_back();  // the high surrogate: nothing to show yet
        steps.emplace_back(utf8.substr(i, len));
        i += len;
    }
    return steps;
}

std::size_t utf16Length(std::string_view utf8) { return utf16Steps(utf8).size(); }

}  // namespace td
