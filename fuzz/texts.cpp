// Text tables from arbitrary bytes, read from a file as the game reads data/text/CODE.json:
// every problem is a fault line naming the file, never a crash; what is kept is a usable
// text; and the text service answers for every identifier with exactly what the table holds.
// Run: build/fuzz/fuzz/td_fuzz_texts -max_total_time=60 build/fuzz/corpus/texts data/text
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FreshDir.h"
#include "Require.h"
#include "game/dialogue/Languages.h"
#include "game/dialogue/WordIDs.h"
#include "services/TextTables.h"

namespace {

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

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
    td::compareWithIdentifiers(path, table, td::wordIdTable(), faults);
    for (const auto& fault : faults) REQUIRE(startsWith(fault, path + ": "));

    // The service over the same directory: English is this table, the other nine are missing
    // and fall back to it. One service for the whole run: loading replaces every table.
    static td::TextTables texts(td::wordIdTable(), td::languageFileCodes(), td::kEnglishIndex, nullptr);
    std::vector<std::string> loadFaults;
    texts.load(dir.path().string(), loadFaults);
    REQUIRE(texts.selectLanguage(td::kEnglishIndex));
    for (const auto& id : td::wordIdTable()) {
        const auto it = table.find(id.name);
        REQUIRE(texts.text(id.number) == (it == table.end() ? "" : it->second));
    }
    REQUIRE(texts.selectLanguage(0));
    for (const auto& id : td::wordIdTable())
        if (const auto it = table.find(id.name); it != table.end()) REQUIRE(texts.textOf(id.name) == it->second);
    return 0;
}
