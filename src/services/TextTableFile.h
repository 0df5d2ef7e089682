#pragma once
// One language's text table on disk: data/text/CODE.json, a flat JSON object from identifier
// name to text, the format translators' tools read. Reading never throws: every problem
// becomes a fault line naming the file and what is wrong with it.
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Localization.h"

namespace td {

using TextTable = std::map<std::string, std::string, std::less<>>;

// Reads the table at `path`. Entries that are not usable texts (not a string, empty) are left
// out with a fault each; false when the file as a whole cannot be used (unreadable, not
// JSON, not one object, a key written twice).
bool readTextTable(const std::string& path, TextTable& table, std::vector<std::string>& faults);

// What a table lacks of a set of names and the keys it holds besides, in the names' and the
// keys' order: the faults below, before they are written out.
struct TableGaps {
    std::vector<std::string_view> missing;  // names with no text
    std::vector<std::string_view> stray;    // keys that name none of them
};
TableGaps gapsAgainst(const TextTable& table, const std::set<std::string_view>& names);

// Faults for each identifier the table lacks and each key that names no identifier.
void compareWithIdentifiers(const std::string& path, const TextTable& table,
                            std::span<const TextIdentifier> identifiers, std::vector<std::string>& faults);
// The same for a table of the game's own texts (DIR/game/CODE.json) and their names.
void compareWithGameTexts(const std::string& path, const TextTable& table, std::span<const std::string_view> names,
                          std::vector<std::string>& faults);

}  // namespace td
