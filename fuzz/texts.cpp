// Text tables from arbitrary bytes, read from a file as the game reads data/text/CODE.json:
// every problem is a fault line naming the file, never a crash; what is kept is a usable
// text; and the text service answers for every identifier with exactly what the table holds.
// Run: build/fuzz/fuzz/td_fuzz_texts -max_total_time=60 build/fuzz/corpus/texts data/text
//
// A table of a few keys lacks some 200 identifiers: what the table lacks and holds besides is
// checked whole for each input, the fault lines made of it and the service's answers for a
// window of the identifiers that moves with the input, and for every key the table holds.
// Writing out 200 lines and asking the service 400 times took most of an input's time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FreshDir.h"
#include "Require.h"
#include "game/dialogue/Languages.h"
#include "game/dialogue/WordIDs.h"
#include "services/TextTables.h"

namespace {

constexpr std::size_t kWindow = 8;

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

const std::set<std::string_view>& identifierNames() {
    static const std::set<std::string_view> names = [] {
        std::set<std::string_view> all;
        for (const auto& id : td::wordIdTable()) all.insert(id.name);
        return all;
    }();
    return names;
}

// The identifiers' numbers by name, for the keys a table holds.
const std::map<std::string_view, int, std::less<>>& numberOfName() {
    static const std::map<std::string_view, int, std::less<>> numbers = [] {
        std::map<std::string_view, int, std::less<>> all;
        for (const auto& id : td::wordIdTable()) all.emplace(id.name, id.number);
        return all;
    }();
    return numbers;
}

// What the table lacks is every identifier it has no key for, in the names' order; what it
// holds besides is every other key, in the keys' order. The table's keys and the names sort
// alike, so one walk through both finds either.
void requireGapsAreExact(const td::TextTable& table, const td::TableGaps& gaps) {
    const auto& names = identifierNames();
    auto missing = gaps.missing.begin();
    auto stray = gaps.stray.begin();
    auto name = names.begin();
    auto key = table.begin();
    while (name != names.end() || key != table.end()) {
        if (key == table.end() || (name != names.end() && *name < key->first)) {
            REQUIRE(missing != gaps.missing.end() && *missing++ == *name++);
        } else if (name == names.end() || key->first < *name) {
            REQUIRE(stray != gaps.stray.end() && *stray++ == key->first);
            ++key;
        } else {
            ++name;
            ++key;
        }
    }
    REQUIRE(missing == gaps.missing.end() && stray == gaps.stray.end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One directory for the run, the table written over for each input: a directory made and
    // removed for each was a good part of an input's time.
    static const td::fuzz::FreshDir dir("texts");
    const std::string path = dir.write("en.json", std::string_view(reinterpret_cast<const char*>(data), size));

    td::TextTable table;
    std::vector<std::string> faults;
    const bool usable = td::readTextTable(path, table, faults);
    for (const auto& fault : faults) REQUIRE(startsWith(fault, path + ": "));
    REQUIRE(usable || (!faults.empty() && table.empty()));
    for (const auto& [key, text] : table) REQUIRE(text.find_first_not_of(" \t\r\n") != std::string::npos);

    const auto ids = td::wordIdTable();
    requireGapsAreExact(table, td::gapsAgainst(table, identifierNames()));
    // The fault lines of the window: one for each of its identifiers the table lacks and one
    // for each key outside it, each naming the file.
    const auto window = ids.subspan((size * 37) % (ids.size() - kWindow + 1), kWindow);
    const auto lacking = static_cast<std::size_t>(
        std::count_if(window.begin(), window.end(), [&](const auto& id) { return !table.contains(id.name); }));
    std::vector<std::string> lines;
    td::compareWithIdentifiers(path, table, window, lines);
    REQUIRE(lines.size() == lacking + table.size() - (kWindow - lacking));
    for (const auto& line : lines) REQUIRE(startsWith(line, path + ": "));

    // The service over the table just read: English is this table, the other nine have none
    // and fall back to it. One service for the whole run, given the table as its loading
    // would read it (the same reader over the same bytes, above) without a second read.
    static td::TextTables texts(ids, td::languageFileCodes(), td::kEnglishIndex, nullptr);
    texts.setTable(td::kEnglishIndex, table);
    const auto answersTheTable = [&](bool byName) {
        for (const auto& id : window) {
            const auto it = table.find(id.name);
            const std::string expected = it == table.end() ? "" : it->second;
            REQUIRE((byName ? texts.textOf(id.name) : texts.text(id.number)) == expected);
        }
        for (const auto& [key, text] : table)
            if (const auto number = numberOfName().find(key); number != numberOfName().end())
                REQUIRE((byName ? texts.textOf(key) : texts.text(number->second)) == text);
    };
    REQUIRE(texts.selectLanguage(td::kEnglishIndex));
    answersTheTable(false);
    REQUIRE(texts.selectLanguage(0));
    answersTheTable(true);
    return 0;
}
