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

namespace {

// `what`: how a fault calls a name ("identifier"); `kind`: what a stray key fails to name.
void compareWithNames(const std::string& path, const TextTable& table, const std::set<std::string_view>& names,
                      const std::string& what, const std::string& kind, std::vector<std::string>& faults) {
    for (std::string_view name : names)
        if (!table.contains(name)) faults.push_back(path + ": " + what + " " + std::string(name) + " has no text");
    for (const auto& [key, text] : table)
        if (!names.contains(key)) faults.push_back(path + ": key " + key + " names no " + kind);
}

}  // namespace

void compareWithIdentifiers(const std::string& path, const TextTable& table, std::span<const TextIdentifier> identifiers,
                            std::vector<std::string>& faults) {
    std::set<std::string_view> names;
    for (const auto& id : identifiers) names.insert(id.name);
    compareWithNames(path, table, names, "identifier", "text identifier", faults);
}

void compareWithGameTexts(const std::string& path, const TextTable& table, std::span<const std::string_view> names,
                          std::vector<std::string>& faults) {
    compareWithNames(path, table, std::set<std::string_view>(names.begin(), names.end()), "game text", "game text", faults);
}

}  // namespace td
