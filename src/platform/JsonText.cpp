#include "platform/JsonText.h"

#include <filesystem>
#include <fstream>
#include <system_error>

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

}  // namespace

bool readSmallFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path + ": cannot be read (a directory)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    // Read in pieces and stop one piece past the limit: a file that grows, or a device that
    // never ends, is still never read whole.
    std::string bytes;
    char piece[16384];
    while (in && bytes.size() <= maxBytes) {
        in.read(piece, sizeof piece);
        bytes.append(piece, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        error = path + ": cannot be read";
        return false;
    }
    if (bytes.size() > maxBytes) {
        error = path + ": too large (over " + std::to_string(maxBytes) + " bytes)";
        return false;
    }
    text = std::move(bytes);
    return true;
}

bool parseJsonText(std::string_view text, const std::string& source, nlohmann::json& doc, std::string& error,
                   const nlohmann::json::parser_callback_t& onEvent) {
    try {
        doc = nlohmann::json::parse(text, onEvent);
    } catch (const nlohmann::json::exception& e) {
        error = notValidJson(source, e);
        return false;
    }
    return true;
}

std::string notValidJson(const std::string& source, const std::exception& e) { return source + ": not valid JSON: " + plainMessage(e); }

std::string shownKey(const std::string& key) {
    for (const unsigned char c : key)
        if (c < 0x20 || c == 0x7f) return nlohmann::json(key).dump();  // keys of a parsed document are UTF-8
    return key;
}

}  // namespace td
