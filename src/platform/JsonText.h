#pragma once
// Reading JSON the game did not write (settings files, text tables, a tester's files): every
// fault, whether unreadable, too large, not JSON, or a number beyond what a double holds,
// comes back as one line naming the source, never as an exception.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace td {

// The largest JSON file the game reads whole. Its own files are a few kilobytes; a larger one
// is a mistake, refused before it is read.
inline constexpr std::size_t kMaxJsonFileBytes = 4u << 20;

// The whole file into `text`; false with "PATH: cannot be read" or "PATH: too large".
bool readSmallFile(const std::string& path, std::size_t maxBytes, std::string& text, std::string& error);

// `text` parsed into `doc`; false with "SOURCE: not valid JSON: WHAT IS WRONG".
bool parseJsonText(std::string_view text, const std::string& source, nlohmann::json& doc, std::string& error,
                   const nlohmann::json::parser_callback_t& onEvent = nullptr);

// The fault line for a parser's exception: "SOURCE: not valid JSON: WHAT IS WRONG".
std::string notValidJson(const std::string& source, const std::exception& e);

// A key from a parsed document as a fault line shows it: as it is, or JSON-quoted when it holds
// a control character that would break the line.
std::string shownKey(const std::string& key);

}  // namespace td
