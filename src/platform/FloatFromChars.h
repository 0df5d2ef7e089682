#pragma once
// std::from_chars for a float, or where this standard library has only the integer ones (the
// browser build's), the same rule over strtof: the longest decimal number at the start, no
// leading sign '+', no white space, no hexadecimal.
#include <charconv>
#include <system_error>

#if !defined(__cpp_lib_to_chars)
#include <cstdlib>
#include <string>
#endif

namespace td {

inline std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    const std::string text(first, last);
    if (text.empty() || text[0] == '+' || text.find_first_of(" \t\n\r\f\vxX") != std::string::npos)
        return {first, std::errc::invalid_argument};
    char* end = nullptr;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    value = parsed;
    return {first + (end - text.c_str()), std::errc()};
#endif
}

}  // namespace td
