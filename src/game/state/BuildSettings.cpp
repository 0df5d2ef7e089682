/*
 * Turns the settings file into a BuildSettings and collects a message per problem instead of
 * stopping at the first faulty value. A table drives the values under "ads" and "links": each row
 * names the section, the key, the shape the text must have and where it is stored. The optional
 * "analytics" section has its own reader, called last. buildSettings keeps one result per data
 * directory and reports the faults when it first reads that directory, while the data check runs
 * the same reader and uses just the faults.
 */
#include "game/state/BuildSettings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/DataCheck.h"
#include "platform/Engine.h"
#include "platform/JsonText.h"
#include "platform/SendableAddress.h"

namespace td {

namespace {

bool urlSafeBase64(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}
bool lowerHex(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}
enum class Shape { SdkKey, AdUnit, Address };
// The target is a function, not a pointer to member, because the link addresses sit one level
// deeper, inside BuildSettings::links; `ads` and `link` hide that difference from the loop over
// the table.
struct Setting {
    const char* section;
    const char* key;
    Shape shape;
    std::string* (*member)(BuildSettings&);
};
template <auto Member>
std::string* ads(BuildSettings& s) {
    return &(s.*Member);
}
template <auto Member>
std::string* link(BuildSettings& s) {
    return &(s.links.*Member);
}
// Must hold each section named in kSettings: the loop over the settings skips a missing section
// silently and relies on this list to have it reported.
const char* const kSections[] = {"ads", "links"};
const Setting kSettings[] = {
    {"ads", "sdkKey", Shape::SdkKey, ads<&BuildSettings::sdkKey>},
    {"ads", "appOpenAdUnitId", Shape::AdUnit, ads<&BuildSettings::appOpenAdUnitId>},
    {"ads", "bannerAdUnitId", Shape::AdUnit, ads<&BuildSettings::bannerAdUnitId>},
    {"ads", "mrecAdUnitId", Shape::AdUnit, ads<&BuildSettings::mrecAdUnitId>},
    {"ads", "interstitialAdUnitId", Shape::AdUnit, ads<&BuildSettings::interstitialAdUnitId>},
    {"ads", "rewardedAdUnitId", Shape::AdUnit, ads<&BuildSettings::rewardedAdUnitId>},
    {"links", "store", Shape::Address, link<&OutwardLinks::store>},
    {"links", "privacy", Shape::Address, link<&OutwardLinks::privacy>},
    {"links", "moregames", Shape::Address, link<&OutwardLinks::moregames>},
};

// "" when the value has the shape; never quotes the value itself (it may be the key).
std::string shapeFault(Shape shape, const std::string& v) {
    // A new Shape needs its own case here, or its values fall through to the last return and are
    // refused.
    switch (shape) {
        case Shape::SdkKey:
            return v.size() == 86 && urlSafeBase64(v) ? "" : "must be 86 URL-safe base64 characters";
        case Shape::AdUnit:
            return v.size() == 16 && lowerHex(v) ? "" : "must be 16 lowercase hexadecimal digits";
        case Shape::Address:
            return isOpenableAddress(v) ? "" : "is not an https address";
    }
    return "unknown setting";
}

// The optional "analytics" section: each value checked, a faulty one left at its default.
void readAnalyticsSettings(const nlohmann::json& doc, const std::string& file, AnalyticsSettings& out,
                           std::vector<std::string>& faults) {
    // A missing section is no fault: both addresses stay empty and sharing stays off.
    if (!doc.contains("analytics")) return;
    const auto& section = doc["analytics"];
    if (!section.is_object()) {
        faults.push_back(file + ": \"analytics\" is not an object");
        return;
    }
    for (const auto& [key, member] : {std::pair{"endpoint", &out.endpoint}, {"remoteSettings", &out.remoteSettings}}) {
        if (!section.contains(key)) continue;
        const auto& v = section[key];
        // An empty text passes, since it means the address is switched off. The type is tested
        // first because get<std::string> throws on a value that is not a string.
        if (!v.is_string() || (!v.get<std::string>().empty() && !isSendableAddress(v.get<std::string>())))
            faults.push_back(file + ": analytics." + key +
                             ": must be an https address (plain http only to this machine), or empty");
        else
            *member = v.get<std::string>();
    }
    if (section.contains("shareStatsByDefault")) {
        if (section["shareStatsByDefault"].is_boolean())
            out.shareStatsByDefault = section["shareStatsByDefault"].get<bool>();
        else
            faults.push_back(file + ": analytics.shareStatsByDefault: must be true or false");
    }
}

}  // namespace

BuildSettings readBuildSettings(const std::string& file, std::vector<std::string>& faults) {
    BuildSettings out;
    std::string text, error;
    nlohmann::json doc;
    // Either failure ends the reading, so the caller gets the defaults and a single fault.
    if (!readRegularFile(file, kMaxJsonFileBytes, text, error) || !parseJsonText(text, file, doc, error)) {
        faults.push_back(error);
        return out;
    }
    if (!doc.is_object()) {
        faults.push_back(file + ": not a JSON object");
        return out;
    }
    for (const char* section : kSections)
        if (!doc.contains(section) || !doc[section].is_object())
            faults.push_back(file + ": no \"" + section + "\" object");
    for (const auto& s : kSettings) {
        // Without this test, operator[] on the non-const doc would add the missing section as
        // null, and each of its keys would be reported too.
        if (!doc.contains(s.section) || !doc[s.section].is_object()) continue;  // said once above
        const std::string where = file + ": " + s.section + "." + s.key;
        if (!doc[s.section].contains(s.key)) {
            faults.push_back(where + ": missing");
            continue;
        }
        const auto& v = doc[s.section][s.key];
        if (!v.is_string()) {
            faults.push_back(where + ": must be a text");
            continue;
        }
        if (const std::string f = shapeFault(s.shape, v.get<std::string>()); !f.empty()) {
            faults.push_back(where + ": " + f);
            continue;
        }
        *s.member(out) = v.get<std::string>();
    }
    readAnalyticsSettings(doc, file, out.analytics, faults);
    return out;
}

// Later calls for the same directory return the kept copy, so edits to the file during a run go
// unseen. The reference stays valid when other directories are added, because std::map does not
// move its elements.
const BuildSettings& buildSettings(Engine& engine) {
    static std::map<std::string, BuildSettings> byDir;
    const auto it = byDir.find(engine.dataDir());
    if (it != byDir.end()) return it->second;
    std::vector<std::string> faults;
    BuildSettings s = readBuildSettings((std::filesystem::path(engine.dataDir()) / "settings.json").string(), faults);
    for (const auto& f : faults) engine.dataFault(f);
    return byDir.emplace(engine.dataDir(), std::move(s)).first->second;
}

bool isOpenableAddress(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size()) return false;
    const bool https = std::equal(scheme.begin(), scheme.end(), address.begin(),
                                  [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    if (!https || address[scheme.size()] == '/') return false;
    // Bytes are compared as unsigned, so those of UTF-8 text above 0x7f pass instead of looking
    // negative and being refused as control characters.
    return std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

TD_DATA_CHECK(BuildSettings, "build settings", [](const std::string& dataDir, std::vector<std::string>& faults) {
    readBuildSettings((std::filesystem::path(dataDir) / "settings.json").string(), faults);
});

}  // namespace td
