#include "services/TextTableFile.h"

#include <set>

#include "platform/JsonText.h"

namespace td {

using nlohmann::json;

bool readTextTable(const std::string& path, TextTable& table, std::vector<std::string>& faults) {
    table.clear();
    std::string text, error;
    if (!readSmallFile(path, kMaxJsonFileBytes, text, error)) {
        faults.push_back(error);
        return false;
    }
    // A key written twice is a copy-paste slip that plain parsing would hide (the last one
    // silently wins), so the parser reports the top level's keys as they come.
    std::set<std::string> seen;
    std::string doubled;
    const json::parser_callback_t noteKeys = [&](int depth, json::parse_event_t event, json& parsed) {
        if (event == json::parse_event_t::key && depth == 1 && parsed.is_string()) {
            const auto& key = parsed.get_ref<const std::string&>();
            if (!seen.insert(key).second && doubled.empty()) doubled = key;
        }
        return true;
    };
    json root;
    if (!parseJsonText(text, path, root, error, noteKeys)) {
        faults.push_back(error);
        return false;
    }
    if (!root.is_object()) {
        faults.push_back(path + ": the top level is not an object (it is " + std::string(root.type_name()) + ")");
        return false;
    }
    if (!doubled.empty()) {
        faults.push_back(path + ": key '" + doubled + "' appears more than once");
        return false;
    }
    for (const auto& [key, value] : root.items()) {
        if (!value.is_string()) {
            faults.push_back(path + ": " + key + ": the text is not a string (it is " + std::string(value.type_name()) + ")");
            continue;
        }
        const auto& s = value.get_ref<const std::string&>();
        if (s.find_first_not_of(" \t\r\n") == std::string::npos) {
            faults.push_back(path + ": " + key + ": the text is empty");
            continue;
        }
        table.emplace(key, s);
    }
    return true;
}

void compareWithIdentifiers(const std::string& path, const TextTable& table, std::span<const TextIdentifier> identifiers,
                            std::vector<std::string>& faults) {
    std::set<std::string_view> known;
    for (const auto& id : identifiers) {
        known.insert(id.name);
        if (!table.contains(id.name)) faults.push_back(path + ": identifier " + std::string(id.name) + " has no text");
    }
    for (const auto& [key, text] : table)
        if (!known.contains(key)) faults.push_back(path + ": key " + key + " names no text identifier");
}

}  // namespace td
