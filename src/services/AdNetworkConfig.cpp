/*
 * Builds the simulated ad network's settings from the words fill or none, or from a JSON file.
 * Values are layered: built-in revenues first, then the file's "default" object copied to the
 * formats, then each format's own object on top. The readers check one value each and stop at the
 * first fault with a message that carries the path of the key. Work is done on a local config that
 * is moved to the caller only on success, so a failed parse leaves the caller's config as it was.
 */
#include "services/AdNetworkConfig.h"

#include <cmath>
#include <sstream>

#include "platform/JsonText.h"

namespace td {

namespace {

using nlohmann::json;

// Both the spreading of "default" and the lookup of format names go through this list: a format
// missing here would get no defaults and its key would be refused as unknown.
constexpr AdFormat kFormats[] = {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial,
                                 AdFormat::Banner,       AdFormat::MRec,     AdFormat::AppOpen};

void defaultRevenues(AdNetworkConfig& c) {
    c.of(AdFormat::Interstitial).revenue = 0.012;
    c.of(AdFormat::Rewarded).revenue = 0.025;
    c.of(AdFormat::RewardedInterstitial).revenue = 0.02;
    c.of(AdFormat::Banner).revenue = 0.0005;
    c.of(AdFormat::MRec).revenue = 0.002;
    c.of(AdFormat::AppOpen).revenue = 0.008;
}

bool readOutcomes(const json& v, const std::string& where, std::vector<std::string>& out, std::string& error) {
    if (!v.is_array()) {
        error = where + ": expected a list of outcomes";
        return false;
    }
    // A list replaces the one inherited from "default" rather than adding to it, so an empty list
    // removes an inherited script.
    out.clear();
    for (const auto& item : v) {
        if (!item.is_string() || item.get<std::string>().empty()) {
            error = where + ": every outcome is a non-empty text";
            return false;
        }
        out.push_back(item.get<std::string>());
    }
    return true;
}

bool readNumber(const json& v, const std::string& where, double lo, double hi, double& out, std::string& error) {
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo || v.get<double>() > hi) {
        std::ostringstream s;
        s << where << ": expected a number from " << lo << " to " << hi;
        error = s.str();
        return false;
    }
    out = v.get<double>();
    return true;
}

// Changes only the fields whose keys are present, which is what lets one object refine another. On
// a fault the fields read before it stay changed in `b`, so callers pass parts of a config they
// will drop.
bool readBehaviour(const json& obj, const std::string& where, AdFormatBehaviour& b, std::string& error) {
    if (!obj.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    for (const auto& [key, v] : obj.items()) {
        const std::string at = where + "." + shownKey(key);
        if (key == "latency") {
            if (!readNumber(v, at, 0.0, 3600.0, b.latency, error)) return false;
        } else if (key == "revenue") {
            if (!readNumber(v, at, 0.0, 1000.0, b.revenue, error)) return false;
        } else if (key == "fill" || key == "repeat" || key == "repeatShows") {
            if (!v.is_boolean()) {
                error = at + ": expected true or false";
                return false;
            }
            (key == "fill" ? b.fill : key == "repeat" ? b.repeatLoads : b.repeatShows) = v.get<bool>();
        } else if (key == "loads" || key == "shows") {
            if (!readOutcomes(v, at, key == "loads" ? b.loads : b.shows, error)) return false;
        } else {
            error = at + ": unknown key (latency, fill, loads, repeat, shows, repeatShows, revenue)";
            return false;
        }
    }
    return true;
}

}  // namespace

bool parseAdNetworkConfig(const std::string& text, const std::string& source, AdNetworkConfig& out,
                          std::string& error) {
    AdNetworkConfig c;
    defaultRevenues(c);
    json doc;
    if (!parseJsonText(text, source, doc, error)) return false;
    if (!doc.is_object()) {
        error = source + ": expected a JSON object of formats";
        return false;
    }
    // "default" first, so formats named later refine it whatever the key order.
    if (doc.contains("default")) {
        // The starting format matters only for revenue, the one field that differs between formats
        // at this point; the loop below puts each format's own back.
        AdFormatBehaviour base = c.of(AdFormat::Interstitial);
        if (!readBehaviour(doc["default"], source + ": default", base, error)) return false;
        for (AdFormat f : kFormats) {
            const double revenue = c.of(f).revenue;
            c.of(f) = base;
            // With "default": {"latency": 3} a banner gets latency 3 and keeps its revenue of
            // 0.0005; with "revenue": 0.05 in it, all formats get 0.05.
            if (!doc["default"].contains("revenue")) c.of(f).revenue = revenue;
        }
    }
    for (const auto& [key, v] : doc.items()) {
        if (key == "default") continue;
        if (key == "coverSeconds") {
            if (!readNumber(v, source + ": coverSeconds", 0.0, 600.0, c.coverSeconds, error)) return false;
            continue;
        }
        bool known = false;
        for (AdFormat f : kFormats)
            if (key == adFormatName(f)) {
                known = true;
                // Reads over what "default" left: after a default latency of 3, "rewarded":
                // {"revenue": 0.03} has both latency 3 and revenue 0.03.
                if (!readBehaviour(v, source + ": " + key, c.of(f), error)) return false;
            }
        if (!known) {
            error = source + ": unknown key '" + shownKey(key) +
                    "' (default, coverSeconds, interstitial, rewarded, rewardedInterstitial, banner, mrec, appOpen)";
            return false;
        }
    }
    out = std::move(c);
    return true;
}

bool makeAdNetworkConfig(const std::string& mode, AdNetworkConfig& out, std::string& error) {
    // The two words win over files of the same name; such a file can still be reached as ./fill.
    // The outcome lists stay empty, so `fill` alone decides each load.
    if (mode == "fill" || mode == "none") {
        AdNetworkConfig c;
        defaultRevenues(c);
        for (AdFormat f : kFormats) c.of(f).fill = mode == "fill";
        out = std::move(c);
        return true;
    }
    std::string text;
    if (!readRegularFile(mode, kMaxJsonFileBytes, text, error)) {
        error = "--ads takes fill, none or a JSON file; " + error;
        return false;
    }
    return parseAdNetworkConfig(text, mode, out, error);
}

}  // namespace td
