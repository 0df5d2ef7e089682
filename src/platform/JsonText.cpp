#include "platform/JsonText.h"

namespace td {

namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] "; the reader of a fault
// line wants only what is wrong and where.
std::string plainMessage(const std::exception& e) {
    std::string what = e.what();
    if (!what.empty() && what[0] == '[') {
        const auto close = what.find("] ");
        if (close != std::string::npos) what.erase(0, close + 2);
    }
    return what;
}

// Keys are names a person wrote; one longer than this is shown cut.
constexpr std::size_t kLongestShownKey = 60;

}  // namespace

std::string nestingFault(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return "";
}

bool parseJsonText(std::string_view text, const std::string& source, nlohmann::json& doc, std::string& error,
                   const nlohmann::json::parser_callback_t& onEvent) {
    if (const std::string fault = nestingFault(text); !fault.empty()) {
        error = source + ": not valid JSON: " + fault;
        return false;
    }
    try {
        doc = nlohmann::json::parse(text, onEvent);
    } catch (const nlohmann::json::exception& e) {
        error = notValidJson(source, e);
        return false;
    }
    return true;
}

std::string notValidJson(const std::string& source, const std::exception& e) {
    return source + ": not valid JSON: " + plainMessage(e);
}

std::string shownKey(const std::string& key) {
    for (const unsigned char c : key)
        if (c < 0x20 || c == 0x7f)
            return shownValue(nlohmann::json(key), kLongestShownKey);  // keys of a parsed document are UTF-8
    return key.size() <= kLongestShownKey ? key : shownValue(nlohmann::json(key), kLongestShownKey);
}

std::string shownValue(const nlohmann::json& value, std::size_t maxChars) {
    // Invalid UTF-8 in a string is shown escaped rather than thrown.
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() <= maxChars) return text;
    std::size_t cut = maxChars;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return text.substr(0, cut) + "...";
}

}  // namespace td
