/*
 * Turns UTF-8 into code points, stepping by each sequence's length, or by one byte past a
 * malformed one.
 */
#include "platform/Utf8.h"

namespace td {

std::size_t decodeUtf8At(std::string_view s, std::size_t i, char32_t& cp) {
    // `i` must be below s.size(): this byte is read before the bounds check. After a 0, cp may
    // hold a partial value.
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    char32_t min = 0;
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
    // C0 80 gets this far with cp 0, but min is 0x80, so the overlong form is refused.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const std::size_t len = decodeUtf8At(s, i, cp);
        out.push_back(len == 0 ? U'\uFFFD' : cp);
        i += len == 0 ? 1 : len;
    }
    return out;
}

}  // namespace td
