/*
 * Finds a text by identifier number or by case-insensitive name and gives it in the current
 * language, or else in the fallback language. Both lookups first turn what they are given into the
 * exact name the tables use as key, then search the two tables. load() reads the fallback and
 * current languages; selectLanguage() reads another one when it is first chosen, then tells the
 * listeners. The read_ flags, shared by load(), read() and setTable(), decide whether a language's
 * files are still to be read.
 */
#include "services/TextTables.h"

#include <algorithm>
#include <cctype>

namespace td {

namespace {

// Identifier names are ASCII; folding bytes leaves any other text alone.
std::string lowerCase(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

// Later initializers use codes_ and fallback_, so both must be declared ahead of the members built
// from them. The fallback is clamped: with three codes, 7 becomes 2 and -1 becomes 0. With no
// codes it is 0 although there is no table 0, hence the empty checks in load() and textNamed().
TextTables::TextTables(std::span<const TextIdentifier> identifiers, std::vector<std::string> languageCodes,
                       int fallbackIndex, LogLine log, std::span<const std::string_view> gameTexts)
    : codes_(std::move(languageCodes)),
      tables_(codes_.size()),
      gameTables_(codes_.size()),
      read_(codes_.size(), false),
      fallback_(std::clamp(fallbackIndex, 0, std::max(0, static_cast<int>(codes_.size()) - 1))),
      current_(fallback_),
      log_(std::move(log)) {
    for (const auto& id : identifiers) {
        nameOfNumber_.emplace(id.number, id.name);
        nameOfLowerName_.emplace(lowerCase(id.name), id.name);
    }
    for (std::string_view name : gameTexts) gameTextOfLowerName_.emplace(lowerCase(name), name);
}

void TextTables::load(const std::string& textDir, std::vector<std::string>& faults) {
    textDir_ = textDir;
    // Clearing the flags makes a repeated load() read the files again, even over tables given
    // through setTable().
    read_.assign(codes_.size(), false);
    if (!codes_.empty()) read(fallback_, faults);
    if (current_ != fallback_) read(current_, faults);
}

void TextTables::read(int index, std::vector<std::string>& faults) {
    const auto i = static_cast<std::size_t>(index);
    if (textDir_.empty() || read_.at(i)) return;
    // Set before reading, so a broken file is reported once and not tried again until the next
    // load().
    read_[i] = true;
    readTextTable(textDir_ + "/" + codes_[i] + ".json", tables_[i], faults);
    if (!gameTextOfLowerName_.empty()) readTextTable(textDir_ + "/game/" + codes_[i] + ".json", gameTables_[i], faults);
}

void TextTables::setTable(int index, TextTable table) {
    if (index < 0 || index >= languageCount()) return;
    tables_[static_cast<std::size_t>(index)] = std::move(table);
    read_[static_cast<std::size_t>(index)] = true;
}

void TextTables::setGameTable(int index, TextTable table) {
    // Unlike setTable(), this leaves read_ alone, so a later read() can still replace the table.
    if (index >= 0 && index < languageCount()) gameTables_[static_cast<std::size_t>(index)] = std::move(table);
}

std::string TextTables::textNamed(const std::vector<TextTable>& tables, std::string_view exactName) const {
    if (tables.empty()) return {};
    for (int index : {current_, fallback_}) {
        const auto& table = tables.at(static_cast<std::size_t>(index));
        if (auto it = table.find(exactName); it != table.end()) return it->second;
    }
    return {};
}

bool TextTables::knows(std::string_view name) const {
    const std::string lower = lowerCase(name);
    return nameOfLowerName_.contains(lower) || gameTextOfLowerName_.contains(lower);
}

std::string TextTables::text(int identifier) const {
    auto it = nameOfNumber_.find(identifier);
    if (it == nameOfNumber_.end()) {
        if (log_) log_("Localization error: no text identifier number " + std::to_string(identifier));
        return {};
    }
    return textNamed(tables_, it->second);
}

std::string TextTables::textOf(std::string_view name) const {
    const std::string lower = lowerCase(name);
    // Interface identifiers come first: a game text whose name differs only in case from one is
    // not reached here.
    if (auto it = nameOfLowerName_.find(lower); it != nameOfLowerName_.end()) return textNamed(tables_, it->second);
    if (auto it = gameTextOfLowerName_.find(lower); it != gameTextOfLowerName_.end())
        return textNamed(gameTables_, it->second);
    if (log_) log_("Localization error: no text identifier or game text named '" + std::string(name) + "'");
    return {};
}

bool TextTables::selectLanguage(int index) {
    if (index < 0 || index >= languageCount()) {
        if (log_ && !codes_.empty())
            log_("Localization: language index " + std::to_string(index) + " is not one of 0-" +
                 std::to_string(languageCount() - 1) + "; the language stays " +
                 codes_.at(static_cast<std::size_t>(current_)));
        return false;
    }
    std::vector<std::string> faults;
    // Faults do not stop the switch; texts left out of the table come from the fallback language.
    read(index, faults);
    for (const auto& f : faults) {
        if (log_) log_("Localization error: " + f);
        laterFaults_.push_back(f);
    }
    // Must precede the listener calls, so that a listener asking for texts gets the new language.
    current_ = index;
    // A listener may add or remove listeners (a label refreshing can deactivate another), so
    // the list is walked by id and each is looked up again.
    std::vector<ListenerId> ids;
    for (const auto& [id, fn] : listeners_) ids.push_back(id);
    // A listener added during this round waits for the next selection, and one removed before its
    // turn is skipped.
    for (ListenerId id : ids)
        if (auto it = listeners_.find(id); it != listeners_.end()) {
            auto fn = it->second;  // the listener may remove itself while it runs
            fn();
        }
    return true;
}

Localization::ListenerId TextTables::addListener(Listener listener) {
    const ListenerId id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void TextTables::removeListener(ListenerId id) { listeners_.erase(id); }

}  // namespace td
