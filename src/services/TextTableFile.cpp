#include "services/TextTableFile.h"

#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "platform/JsonText.h"

namespace td {

using nlohmann::json;

namespace {

// Reads a table as the parser meets it, straight into the table: the language tables are read
// at every start, and a document built only to be copied out cost most of that time. Faults
// come out as a whole document's reading would give them: a parse error first, then a top
// level that is no object, then a key written twice (the first in the file), then each
// unusable text in the order of its key.
class TableReader {
public:
    TableReader(const std::string& path, TextTable& table) : path_(path), table_(table) {}

    bool null() { return value("null"); }
    bool boolean(bool) { return value("boolean"); }
    bool number_integer(json::number_integer_t) { return value("number"); }
    bool number_unsigned(json::number_unsigned_t) { return value("number"); }
    bool number_float(json::number_float_t, const json::string_t&) { return value("number"); }
    bool binary(json::binary_t&) { return value("binary"); }
    bool string(json::string_t& text) {
        if (depth_ == 1 && !doubled_) {
            if (text.find_first_not_of(" \t\r\n") == std::string::npos)
                unusable_.emplace(key_, path_ + ": " + key_ + ": the text is empty");
            else
                table_.insert_or_assign(std::move(key_), std::move(text));
            return true;
        }
        return value("string");
    }
    bool start_object(std::size_t) { return open("object"); }
    bool start_array(std::size_t) { return open("array"); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& name) {
        if (depth_ != 1) return true;
        if (!seen_.insert(name).second && !doubled_)
            doubled_ = path_ + ": key '" + shownKey(name) + "' appears more than once";
        key_ = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        broken_ = notValidJson(path_, e);
        return false;
    }

    // The one fault that makes the file unusable, if any.
    std::optional<std::string> wholeFault() const {
        if (broken_) return broken_;
        if (topLevel_) return topLevel_;
        return doubled_;
    }
    void addTextFaults(std::vector<std::string>& faults) const {
        for (const auto& [key, fault] : unusable_) faults.push_back(fault);
    }

private:
    // A value at the top level or as a text (a number, an object...) where a text should be.
    bool value(const char* type) {
        if (depth_ == 0) topLevel_ = path_ + ": the top level is not an object (it is " + type + ")";
        if (depth_ == 1)
            unusable_.emplace(key_, path_ + ": " + key_ + ": the text is not a string (it is " + type + ")");
        return true;
    }
    bool open(const char* type) {
        if (depth_ == 0 && std::string_view(type) != "object") value(type);
        if (depth_ == 1) value(type);
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    const std::string& path_;
    TextTable& table_;
    int depth_ = 0;
    std::string key_;
    std::set<std::string, std::less<>> seen_;
    std::map<std::string, std::string> unusable_;  // by key: the order a document's keys take
    std::optional<std::string> broken_, topLevel_, doubled_;
};

}  // namespace

bool readTextTable(const std::string& path, TextTable& table, std::vector<std::string>& faults) {
    table.clear();
    std::string text, error;
    if (!readRegularFile(path, kMaxJsonFileBytes, text, error)) {
        faults.push_back(error);
        return false;
    }
    if (const std::string deep = nestingFault(text); !deep.empty()) {
        faults.push_back(path + ": not valid JSON: " + deep);
        return false;
    }
    TableReader reader(path, table);
    json::sax_parse(text, &reader);
    if (const auto fault = reader.wholeFault()) {
        table.clear();
        faults.push_back(*fault);
        return false;
    }
    reader.addTextFaults(faults);
    return true;
}

namespace {

// `what`: how a fault calls a name ("identifier"); `kind`: what a stray key fails to name.
void compareWithNames(const std::string& path, const TextTable& table, const std::set<std::string_view>& names,
                      const std::string& what, const std::string& kind, std::vector<std::string>& faults) {
    const TableGaps gaps = gapsAgainst(table, names);
    for (std::string_view name : gaps.missing)
        faults.push_back(path + ": " + what + " " + std::string(name) + " has no text");
    for (std::string_view key : gaps.stray) faults.push_back(path + ": key " + std::string(key) + " names no " + kind);
}

}  // namespace

TableGaps gapsAgainst(const TextTable& table, const std::set<std::string_view>& names) {
    TableGaps gaps;
    gaps.missing.reserve(names.size());
    for (std::string_view name : names)
        if (!table.contains(name)) gaps.missing.push_back(name);
    for (const auto& [key, text] : table)
        if (!names.contains(key)) gaps.stray.push_back(key);
    return gaps;
}

void compareWithIdentifiers(const std::string& path, const TextTable& table,
                            std::span<const TextIdentifier> identifiers, std::vector<std::string>& faults) {
    std::set<std::string_view> names;
    for (const auto& id : identifiers) names.insert(id.name);
    compareWithNames(path, table, names, "identifier", "text identifier", faults);
}

void compareWithGameTexts(const std::string& path, const TextTable& table, std::span<const std::string_view> names,
                          std::vector<std::string>& faults) {
    compareWithNames(path, table, std::set<std::string_view>(names.begin(), names.end()), "game text", "game text",
                     faults);
}

}  // namespace td
