// What every build's saved store does alike: reads from the rows in memory, the typed writes,
// the changes held in memory while they cannot be saved, the note of what happened when it was
// opened. Where the rows are kept is the build's own (Store.cpp: a SQLite file; web/Store.cpp:
// the page's local storage).
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <utility>

#include "platform/Store.h"

namespace td {

bool Store::opened(bool persistent) {
    persistent_ = persistent;
    unsaved_.clear();
    clearUnsaved_ = false;
    savingFault_ = persistent ? std::string() : recoveryNote_;
    faultSaid_ = !persistent;  // opening has said it
    recoverySaid_ = false;
    return persistent;
}

void Store::note(const std::string& text) {
    recoveryNote_ = "twentydays: " + text;
    std::cerr << recoveryNote_ << '\n';
}

const Store::Row* Store::row(std::string_view key) const {
    const auto it = rows_.find(key);
    return it == rows_.end() ? nullptr : &it->second;
}

std::optional<int> Store::findInt(const std::string& key) const {
    const Row* r = row(key);
    if (!r || r->type != Row::Type::Int) return std::nullopt;
    // A number past an int's range (an edited save) reads as the nearest one, which the game's
    // own ranges then narrow, as they do any other value outside them.
    return static_cast<int>(std::clamp<std::int64_t>(r->number, INT32_MIN, INT32_MAX));
}

std::optional<std::string> Store::findString(const std::string& key) const {
    const Row* r = row(key);
    if (!r || r->type != Row::Type::Text) return std::nullopt;
    return r->text;
}

bool Store::has(const std::string& key) const { return row(key) != nullptr; }

bool Store::setInt(const std::string& key, int value) {
    Row r;
    r.type = Row::Type::Int;
    r.number = value;
    return change(key, std::move(r));
}

bool Store::setString(const std::string& key, const std::string& value) {
    Row r;
    r.type = Row::Type::Text;
    r.text = value;
    return change(key, std::move(r));
}

bool Store::change(const std::string& key, Row r) {
    // The game reads what it wrote whether or not it reaches the file: a day completed on a
    // full disk still opens the next day.
    rows_[key] = std::move(r);
    ++revision_;
    std::erase(unsaved_, key);
    unsaved_.push_back(key);
    return saveChanges(key);
}

bool Store::clear() {
    rows_.clear();
    ++revision_;
    unsaved_.clear();
    clearUnsaved_ = true;
    return saveChanges("");
}

bool Store::saveChanges(const std::string& key) {
    if (!persistent_) {
        // The whole run plays from memory, as opening the store has said.
        unsaved_.clear();
        clearUnsaved_ = false;
        tell(key, false);
        return false;
    }
    std::string error;
    if (!commitChanges(error)) {
        // The first fault is the one said; it stands until the changes are saved.
        if (savingFault_.empty())
            savingFault_ = "twentydays: could not save " + (key.empty() ? "the cleared settings" : "'" + key + "'") +
                           " in " + path_ + " (" + error +
                           "); the game plays on from memory and tries again with each later change";
        // Said once: a full disk would otherwise repeat it for every write of the run.
        if (!std::exchange(faultSaid_, true)) std::cerr << savingFault_ << '\n';
        tell(key, false);
        return false;
    }
    if (!savingFault_.empty() && faultSaid_ && !std::exchange(recoverySaid_, true))
        std::cerr << "twentydays: the saved settings in " << path_
                  << " take writes again; the changes held in memory are saved\n";
    savingFault_.clear();
    clearUnsaved_ = false;
    for (const std::string& saved : std::exchange(unsaved_, {})) tell(saved, true);
    return true;
}

void Store::tell(const std::string& key, bool saved) const {
    const Row* r = key.empty() ? nullptr : row(key);
    if (!onWrite || !r) return;
    onWrite(key, r->type == Row::Type::Int ? std::to_string(r->number) : r->text, saved);
}

}  // namespace td
