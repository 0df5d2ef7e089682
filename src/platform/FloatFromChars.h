#pragma once
// std::from_chars for a float, or where this standard library has only the integer ones (the
// browser build's), the same rule over strtof: the longest decimal number at the start, no
// leading '+' or white space, no hexadecimal ("0x10" reads as 0 and stops at the x), a number
// out of a float's range an error that leaves the value alone.
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

namespace td {

inline std::from_chars_result floatFromCharsByStrtof(const char* first, const char* last, float& value) {
    std::string text(first, last);
    text = text.substr(0, text.find_first_of("xX"));
    if (text.empty() || text[0] == '+' || std::isspace(static_cast<unsigned char>(text[0])))
        return {first, std::errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

inline std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return floatFromCharsByStrtof(first, last, value);
#endif
}

}  // namespace td
