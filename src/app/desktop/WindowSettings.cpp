/*
 * Reads, checks and writes the window's remembered size, place, full-screen state and text size as
 * a small JSON file. Loading goes from the file's bytes through parseWindowSettings(), which
 * replaces each bad value with its default and gathers the complaints into one warning. Saving
 * goes through windowSettingsText() and a temporary file. No state is kept between calls, so the
 * folder passed in decides which file is meant.
 */
#include "app/desktop/WindowSettings.h"

#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/PrivateFiles.h"

namespace td {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "window.json";
constexpr int kMinSide = 320, kMaxSide = 16384, kMaxOffset = 65536;
constexpr double kMinScale = 0.5, kMaxScale = 2.5;
constexpr std::array<float, 8> kTextScales = {0.75f, 0.875f, 1.0f, 1.125f, 1.25f, 1.5f, 1.75f, 2.0f};

// Reads `key` into `out` when it is there, of the right type and (numbers) within [lo, hi].
template <typename T>
void read(const nlohmann::json& j, const char* key, T& out, double lo, double hi, std::string& warning) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) {
            out = it->template get<bool>();
            return;
        }
    } else {
        // Whole-number settings refuse 800.0, since JSON keeps it as a float. The range is tested
        // as a double before the conversion, so a huge number is turned away instead of
        // overflowing an int.
        const bool typed = std::is_integral_v<T> ? it->is_number_integer() : it->is_number();
        if (typed && it->template get<double>() >= lo && it->template get<double>() <= hi) {
            out = it->template get<T>();
            return;
        }
    }
    // Falling through to here leaves `out` at its default. Complaints are joined with semicolons,
    // so several bad values are all named.
    if (!warning.empty()) warning += "; ";
    warning += std::string("'") + key + "' is " + shownValue(*it) + ", which is not usable";
}

}  // namespace

float nextTextScale(float scale, int step) {
    if (step == 0) return 1.0f;
    // The nearest listed scale, then one along.
    std::size_t at = 0;
    // The strict comparison keeps the smaller of two equally near sizes. From 1.0 a step of +1
    // moves from index 2 to 3 and gives 1.125; at 2.0 the clamp below holds it at 2.0.
    for (std::size_t i = 0; i < kTextScales.size(); ++i)
        if (std::abs(kTextScales[i] - scale) < std::abs(kTextScales[at] - scale)) at = i;
    const long next = std::clamp(static_cast<long>(at) + step, 0L, static_cast<long>(kTextScales.size()) - 1);
    return kTextScales[static_cast<std::size_t>(next)];
}

WindowSettings parseWindowSettings(const std::string& text, std::string& warning) {
    WindowSettings s;
    if (const std::string deep = nestingFault(text); !deep.empty()) {
        warning = "not a JSON object (" + deep + ")";
        return s;
    }
    // Without exceptions, broken JSON comes back as a discarded value, which is not an object, so
    // the next test catches it too.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) {
        warning = "not a JSON object";
        return s;
    }
    read(j, "width", s.width, kMinSide, kMaxSide, warning);
    read(j, "height", s.height, kMinSide, kMaxSide, warning);
    int x = 0, y = 0;
    const bool hasX = j.contains("x"), hasY = j.contains("y");
    // The place has its own warning text so that a bad width does not discard a good place. x and
    // y count only as a pair: one out of range drops both, and one missing drops the other
    // silently.
    std::string placeWarning;
    read(j, "x", x, -kMaxOffset, kMaxOffset, placeWarning);
    read(j, "y", y, -kMaxOffset, kMaxOffset, placeWarning);
    if (placeWarning.empty() && hasX && hasY) s.x = x, s.y = y;
    if (!placeWarning.empty()) warning += (warning.empty() ? "" : "; ") + placeWarning;
    read(j, "fullscreen", s.fullscreen, 0, 1, warning);
    read(j, "textScale", s.textScale, kMinScale, kMaxScale, warning);
    return s;
}

std::string windowSettingsText(const WindowSettings& s) {
    nlohmann::ordered_json j;
    j["width"] = s.width;
    j["height"] = s.height;
    if (s.x && s.y) {
        j["x"] = *s.x;
        j["y"] = *s.y;
    }
    j["fullscreen"] = s.fullscreen;
    j["textScale"] = s.textScale;
    return j.dump(2) + "\n";
}

bool windowSettingsSaved(const std::string& saveDir) {
    // The error_code form does not throw; a folder that cannot be looked into counts as having no
    // file.
    std::error_code ec;
    return fs::exists(fs::path(saveDir) / kFileName, ec);
}

WindowSettings loadWindowSettings(const std::string& saveDir, std::string& warning) {
    const fs::path path = fs::path(saveDir) / kFileName;
    if (!windowSettingsSaved(saveDir)) return {};
    std::string text, fault;
    if (!readRegularFile(path.string(), kMaxJsonFileBytes, text, fault)) {
        warning = fault + "; the window starts as shipped";
        return {};
    }
    WindowSettings s = parseWindowSettings(text, fault);
    if (!fault.empty()) warning = path.string() + ": " + fault + "; the window uses its defaults for it";
    return s;
}

bool moveWindowSettings(const std::string& fromDir, const std::string& toDir, std::string& error) {
    const fs::path from = fs::path(fromDir) / kFileName, to = fs::path(toDir) / kFileName;
    std::error_code ec;
    // Nothing to move is a success. The same folder under two names is caught first, and an
    // existing target is left alone.
    if (fs::equivalent(fromDir, toDir, ec) || !fs::exists(from, ec) || fs::exists(to, ec)) return true;
    makePrivateDirectory(toDir, ec);
    // The rename sets `ec` afresh, so a folder that could not be made shows up here as a failed
    // rename.
    fs::rename(from, to, ec);
    if (ec) {  // another file system: a copy (it keeps the file's 0600), then the old one goes
        ec.clear();
        if (!fs::copy_file(from, to, ec)) {
            // The message is built before the clean-up, which overwrites `ec`. A half-written copy
            // must go, or the next run would take it for the file that wins.
            error = "cannot move " + from.string() + " to " + to.string() + ": " + ec.message();
            fs::remove(to, ec);
            return false;
        }
        fs::remove(from, ec);
    }
    return true;
}

bool saveWindowSettings(const std::string& saveDir, const WindowSettings& settings, std::string& error) {
    const fs::path path = fs::path(saveDir) / kFileName;
    const fs::path temporary = fs::path(saveDir) / (std::string(kFileName) + ".new");
    std::error_code ec;
    makePrivateDirectory(saveDir, ec);
    // Made owner-only before it is written: the rename keeps its permissions.
    fs::remove(temporary, ec);
    makePrivateFile(temporary.string());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << windowSettingsText(settings);
        // Flushing brings a full disk to light while the old file is still untouched. The block
        // then closes the stream before the rename.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        error = "cannot replace " + path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace td
