/*
 * Turns the "ads" section of a data directory's settings.json into a BuildSettings, one table row
 * per value, testing presence, type and shape before a value is stored. The running game and the
 * data check share one reader and differ in what becomes of the faults: the game logs them as
 * warnings and keeps the result per directory, the check passes them to its caller.
 */
#include "game/flow/BuildSettings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/DataCheck.h"
#include "platform/Engine.h"

namespace td {

namespace {

// True for an empty string too, so the length test beside the call is what rejects one. The
// parameter is unsigned char because std::isalnum is undefined for negative values, which a plain
// char may hold for non-ASCII bytes.
bool urlSafeBase64(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}
bool lowerHex(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}
enum class Shape { SdkKey, AdUnit };
struct Setting {
    const char* section;
    const char* key;
    Shape shape;
    std::string BuildSettings::*member;
};
// A row is all a setting needs to be read and checked: its place in the file, its shape and the
// member that receives it. A member without a row stays empty and raises no fault.
const Setting kSettings[] = {
    {"ads", "sdkKey", Shape::SdkKey, &BuildSettings::sdkKey},
    {"ads", "appOpenAdUnitId", Shape::AdUnit, &BuildSettings::appOpenAdUnitId},
    {"ads", "bannerAdUnitId", Shape::AdUnit, &BuildSettings::bannerAdUnitId},
    {"ads", "mrecAdUnitId", Shape::AdUnit, &BuildSettings::mrecAdUnitId},
    {"ads", "interstitialAdUnitId", Shape::AdUnit, &BuildSettings::interstitialAdUnitId},
    {"ads", "rewardedAdUnitId", Shape::AdUnit, &BuildSettings::rewardedAdUnitId},
};

// "" when the value has the shape; never quotes the value itself (it may be the key).
std::string shapeFault(Shape shape, const std::string& v) {
    switch (shape) {
        case Shape::SdkKey:
            return v.size() == 86 && urlSafeBase64(v) ? "" : "must be 86 URL-safe base64 characters";
        case Shape::AdUnit: return v.size() == 16 && lowerHex(v) ? "" : "must be 16 lowercase hexadecimal digits";
    }
    return "unknown setting";
}

}  // namespace

BuildSettings readBuildSettings(const std::string& file, std::vector<std::string>& faults) {
    BuildSettings out;
    std::ifstream in(file);
    if (!in) {
        faults.push_back(file + ": cannot read the build settings");
        return out;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        faults.push_back(file + ": not valid JSON (" + e.what() + ")");
        return out;
    }
    for (const auto& s : kSettings) {
        const std::string where = file + ": " + s.section + "." + s.key;
        // Tested from the outside in: on this non-const document operator[] would insert a missing
        // key as null, and it throws on a value that is neither an object nor null.
        if (!doc.is_object() || !doc.contains(s.section) || !doc[s.section].is_object() || !doc[s.section].contains(s.key)) {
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
        out.*s.member = v.get<std::string>();
    }
    return out;
}

const BuildSettings& buildSettings(Engine& engine) {
    static std::map<std::string, BuildSettings> byDir;
    const auto it = byDir.find(engine.dataDir());
    // A faulty result is kept as well, so a corrected file is seen only by a new run. The
    // reference stays valid when other directories are added, since std::map does not move its
    // elements.
    if (it != byDir.end()) return it->second;
    std::vector<std::string> faults;
    BuildSettings s = readBuildSettings((std::filesystem::path(engine.dataDir()) / "settings.json").string(), faults);
    for (const auto& f : faults) engine.log("warning: " + f);
    return byDir.emplace(engine.dataDir(), std::move(s)).first->second;
}

TD_DATA_CHECK(AdSettings, "ad settings", [](const std::string& dataDir, std::vector<std::string>& faults) {
    readBuildSettings((std::filesystem::path(dataDir) / "settings.json").string(), faults);
});

}  // namespace td
