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

constexpr int kFormat = 1;

std::string timestamp() {
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch()).count());
}

}  // namespace

Store::~Store() = default;

void Store::close() { rows_.clear(); }

bool Store::open(const std::string& directory) {
    rows_.clear();
    path_ = "twentydays:" + directory + "/settings";
    char* text = nullptr;
    const int found = td_local_read(path_.c_str(), &text);
    if (found < 0) {
        persistent_ = false;
        note("this page has no local storage; settings are kept for this visit only");
        return false;
    }
    persistent_ = true;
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
        const std::string aside = path_ + ".damaged-" + timestamp();
        td_local_rename(path_.c_str(), aside.c_str());
        note("saved settings were damaged; kept aside as " + aside + ", starting from defaults");
    }
    return true;
}

bool Store::persist(const std::map<std::string, Row, std::less<>>& rows) {
    if (!persistent_) return true;
    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& [key, r] : rows) {
        if (r.type == Row::Type::Int)
            prefs[key] = {{"int", r.number}};
        else
            prefs[key] = {{"text", r.text}};
    }
    const nlohmann::json doc = {{"format", kFormat}, {"prefs", prefs}};
    return td_local_write(path_.c_str(), doc.dump().c_str()) == 1;
}

bool Store::write(const std::string& key, const char*, const std::string& value, bool isInt, int intValue) {
    auto next = rows_;
    Row& r = next[key];
    r.type = isInt ? Row::Type::Int : Row::Type::Text;
    r.number = intValue;
    r.text = isInt ? std::string() : value;
    if (!persist(next)) {
        // Said once: a full quota would otherwise repeat it for every write of the run.
        if (!writeFailed_)
            std::cerr << "twentydays: could not save '" << key
                      << "' (the browser refused the write); saved settings keep their last saved values\n";
        writeFailed_ = true;
        return false;
    }
    rows_ = std::move(next);
    ++revision_;
    if (onWrite) onWrite(key, value);  // only what is kept
    return true;
}

bool Store::clear() {
    if (!persist({})) return false;
    rows_.clear();
    ++revision_;
    return true;
}

}  // namespace td
