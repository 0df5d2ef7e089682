// The saved settings store of the browser build: the same rows, kept as one JSON item of the
// page's local storage. Local storage writes are synchronous and outlive a reload and a closed
// tab, so each write is kept before the call returns, as with the file. A damaged item is moved
// aside under a timestamped name and the game starts from defaults; a page without local
// storage (a private window that refuses it, a headless run outside a page) plays on from
// memory. Either is said once on stderr.
#include <emscripten.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/Store.h"

namespace td {

namespace {

// 1 and a malloc'd copy of the item, 0 when absent, -1 when there is no local storage.
// The bodies below are the page's JavaScript, which clang-format would break.
// clang-format off
EM_JS(int, td_local_read, (const char* key, char** text), {
    try {
        if (typeof localStorage === 'undefined') return -1;
        const value = localStorage.getItem(UTF8ToString(key));
        if (value === null) return 0;
        const size = lengthBytesUTF8(value) + 1;
        const ptr = _malloc(size);
        stringToUTF8(value, ptr, size);
        HEAPU32[text >> 2] = ptr;
        return 1;
    } catch (e) {
        return -1;
    }
});

// False when the browser refused the write (its quota is full, storage was turned off).
EM_JS(int, td_local_write, (const char* key, const char* text), {
    try {
        localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, td_local_rename, (const char* from, const char* to), {
    try {
        const value = localStorage.getItem(UTF8ToString(from));
        if (value !== null) localStorage.setItem(UTF8ToString(to), value);
        localStorage.removeItem(UTF8ToString(from));
    } catch (e) {
    }
});
// clang-format on

constexpr int kFormat = 1;

// `name`, or `name-2` and on when an item of that name is kept already: an item moved aside
// earlier is never written over.
std::string freeItemName(const std::string& name) {
    for (int n = 1;; ++n) {
        const std::string candidate = n == 1 ? name : name + "-" + std::to_string(n);
        char* text = nullptr;
        const int found = td_local_read(candidate.c_str(), &text);
        std::free(text);
        if (found <= 0) return candidate;
    }
}

std::string timestamp() {
    return std::to_string(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
}

}  // namespace

Store::~Store() = default;

void Store::close() { rows_.clear(); }

bool Store::open(const std::string& directory) {
    recoveryNote_.clear();
    rows_.clear();
    return opened(openItem(directory));
}

bool Store::openItem(const std::string& directory) {
    path_ = "twentydays:" + directory + "/settings";
    char* text = nullptr;
    const int found = td_local_read(path_.c_str(), &text);
    if (found < 0) {
        note("this page has no local storage; settings are kept for this visit only");
        return false;
    }
    if (found == 0) return true;
    const std::string stored(text);
    std::free(text);
    const auto doc = nlohmann::json::parse(stored, nullptr, false);
    bool sound = doc.is_object() && doc.contains("format") && doc["format"].is_number_integer() &&
                 doc["format"].get<int>() == kFormat && doc.contains("prefs") && doc["prefs"].is_object();
    for (auto it = sound ? doc["prefs"].begin() : doc.end(); sound && it != doc["prefs"].end(); ++it) {
        const auto& item = *it;
        Row r;
        if (item.is_object() && item.contains("int") && item["int"].is_number_integer()) {
            r.type = Row::Type::Int;
            r.number = item["int"].get<std::int64_t>();
        } else if (item.is_object() && item.contains("text") && item["text"].is_string()) {
            r.type = Row::Type::Text;
            r.text = item["text"].get<std::string>();
        } else {
            sound = false;
            break;
        }
        rows_.emplace(it.key(), std::move(r));
    }
    if (!sound) {
        rows_.clear();
        const std::string aside = freeItemName(path_ + ".damaged-" + timestamp());
        td_local_rename(path_.c_str(), aside.c_str());
        note("saved settings were damaged; kept aside as " + aside + ", starting from defaults");
    }
    return true;
}

bool Store::persist(const std::map<std::string, Row, std::less<>>& rows) {
    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& [key, r] : rows) {
        if (r.type == Row::Type::Int)
            prefs[key] = {{"int", r.number}};
        else if (r.type == Row::Type::Text)
            prefs[key] = {{"text", r.text}};
    }
    const nlohmann::json doc = {{"format", kFormat}, {"prefs", prefs}};
    return td_local_write(path_.c_str(), doc.dump().c_str()) == 1;
}

// The item is rewritten whole, so one write that is kept keeps every change before it.
bool Store::commitChanges(std::string& error) {
    if (persist(rows_)) return true;
    error = "the browser refused the write";
    return false;
}

}  // namespace td
