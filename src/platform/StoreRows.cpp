// What every build's saved store does alike: reads from the rows in memory, the typed writes,
// the note of what happened when it was opened. Where the rows are kept is the build's own
// (Store.cpp: a SQLite file; web/Store.cpp: the page's local storage).
#include <cstdint>
#include <iostream>

#include "platform/Store.h"

namespace td {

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
    if (!r || r->type != Row::Type::Int || r->number < INT32_MIN || r->number > INT32_MAX) return std::nullopt;
    return static_cast<int>(r->number);
}

std::optional<std::string> Store::findString(const std::string& key) const {
    const Row* r = row(key);
    if (!r || r->type != Row::Type::Text) return std::nullopt;
    return r->text;
}

bool Store::has(const std::string& key) const { return row(key) != nullptr; }

bool Store::setInt(const std::string& key, int value) { return write(key, "int", std::to_string(value), true, value); }

bool Store::setString(const std::string& key, const std::string& value) { return write(key, "text", value, false, 0); }

}  // namespace td
