#include "game/dialogue/Utf16Steps.h"

#include <cstdint>

namespace td {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence at `i` and its code point, or 0 when malformed
// (overlong forms, surrogates and values past U+10FFFF are malformed too).
std::size_t decodeAt(std::string_view s, std::size_t i, std::uint32_t& cp) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    std::uint32_t min = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

std::vector<std::string> utf16Steps(std::string_view utf8) {
    std::vector<std::string> steps;
    steps.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::uint32_t cp = 0;
        const std::size_t len = decodeAt(utf8, i, cp);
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
