/*
 * Builds the escaped copy in one pass over the bytes, testing its length before each is added.
 */
#include "platform/OneLine.h"

namespace td {

std::string oneLine(std::string_view text, std::size_t maxChars) {
    static const char digits[] = "0123456789abcdef";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The length is that of the escaped output: at 239 of 240, a four-byte escape still goes
        // in whole, making 243.
        if (shown.size() >= maxChars && (byte & 0xC0) != 0x80) {  // never inside a character
            shown += "...";
            break;
        }
        if (c == '\n') {
            shown += "\\n";
        } else if (byte < 0x20 || byte == 0x7f) {
            shown += {'\\', 'x', digits[byte >> 4], digits[byte & 15]};
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace td
