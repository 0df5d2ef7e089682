#pragma once
// The localization facility over the text tables in data/text/: one table per language. A
// language's table is read the first time the language is selected (the fallback's at once):
// a run reads the one or two it shows, not all ten (reading them all was most of a start-up).
// Besides the identifiers' tables (DIR/CODE.json) the game may hand over the names of its own
// interface texts, read from DIR/game/CODE.json; a name is looked up among the identifiers
// first. The data check reads every table.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Localization.h"
#include "services/TextTableFile.h"

namespace td {

class TextTables final : public Localization {
public:
    using LogLine = std::function<void(std::string_view)>;

    // `identifiers`: the game's identifier table; `languageCodes`: the file code of each
    // language, by language index; `fallbackIndex`: the language current at first, and the
    // one whose text stands in for a text another table lacks.
    // `gameTexts`: the names of the game's own texts (none: no DIR/game tables are read).
    TextTables(std::span<const TextIdentifier> identifiers, std::vector<std::string> languageCodes, int fallbackIndex,
               LogLine log, std::span<const std::string_view> gameTexts = {});

    // Reads DIR/CODE.json (and DIR/game/CODE.json) of the fallback language now and of each
    // other language when it is first selected. Faults name the file and the problem; a table
    // that cannot be read stays empty (its lookups fall back), nothing throws. The faults of a
    // language selected later are logged and kept for takeFaults.
    void load(const std::string& textDir, std::vector<std::string>& faults);
    // Faults of the tables read since load (or the last call), for the caller to report.
    std::vector<std::string> takeFaults() { return std::exchange(laterFaults_, {}); }
    // Puts one language's texts in place directly (tests, tools).
    void setTable(int index, TextTable table);
    void setGameTable(int index, TextTable table);

    // Whether some identifier or game text has this name, ignoring letter case (checks of
    // scene data).
    bool knows(std::string_view name) const;

    std::string text(int identifier) const override;
    std::string textOf(std::string_view name) const override;
    bool selectLanguage(int index) override;
    int languageIndex() const override { return current_; }
    int languageCount() const override { return static_cast<int>(codes_.size()); }
    ListenerId addListener(Listener listener) override;
    void removeListener(ListenerId id) override;

private:
    std::string textNamed(const std::vector<TextTable>& tables, std::string_view exactName) const;
    // Reads a language's tables if load named a folder and they are not read yet.
    void read(int index, std::vector<std::string>& faults);

    std::map<int, std::string_view> nameOfNumber_;
    std::map<std::string, std::string_view, std::less<>> nameOfLowerName_;
    std::map<std::string, std::string_view, std::less<>> gameTextOfLowerName_;
    std::vector<std::string> codes_;
    std::vector<TextTable> tables_;
    std::vector<TextTable> gameTables_;
    std::string textDir_;     // empty until load
    std::vector<bool> read_;  // by language: its tables are in place (read or set)
    std::vector<std::string> laterFaults_;
    int fallback_;
    int current_;
    LogLine log_;
    std::map<ListenerId, Listener> listeners_;
    ListenerId nextListener_ = 1;
};

}  // namespace td
