#pragma once
// Reading JSON the game did not write (settings files, text tables, a tester's files): every
// fault, whether unreadable, too large, not JSON, or a number beyond what a double holds,
// comes back as one line naming the source, never as an exception.
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/ReadFile.h"

namespace td {

// The largest JSON file the game reads whole. Its own files are a few kilobytes; a larger one
// is a mistake, refused before it is read.
inline constexpr std::size_t kMaxJsonFileBytes = 4u << 20;

// The deepest nesting of arrays and objects a JSON file the game reads may have. Its own files
// nest three deep; a document nested thousands deep only ever comes from a fault or an attack,
// and writing such a value out again would exhaust the stack.
inline constexpr int kMaxJsonDepth = 64;

// "nested deeper than 64 levels" when `text` is, else empty. Cheap enough to run before every
// parse: one pass over the bytes.
std::string nestingFault(std::string_view text);

// `text` parsed into `doc` (nested at most kMaxJsonDepth deep); false with "SOURCE: not valid JSON: WHAT IS WRONG".
bool parseJsonText(std::string_view text, const std::string& source, nlohmann::json& doc, std::string& error,
                   const nlohmann::json::parser_callback_t& onEvent = nullptr);

// The fault line for a parser's exception: "SOURCE: not valid JSON: WHAT IS WRONG".
std::string notValidJson(const std::string& source, const std::exception& e);

// A key from a parsed document as a fault line shows it: as it is, or JSON-quoted when it holds
// a control character that would break the line; cut like a value when it is long.
std::string shownKey(const std::string& key);

// A value as a fault line shows it: its JSON text, cut after `maxChars` characters with "..."
// so a huge value never floods the line.
std::string shownValue(const nlohmann::json& value, std::size_t maxChars = 40);

}  // namespace td
