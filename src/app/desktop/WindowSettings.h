#pragma once
// What the window remembers between runs, in window.json in the configuration folder
// (XDG_CONFIG_HOME/twentydays, or the --save folder a run is given): its size and
// place when it was last windowed, whether it was full screen, and the text size. The
// game's own saved keys stay in the store; these belong to this machine's screen.
#include <optional>
#include <string>

namespace td {

struct WindowSettings {
    int width = 1280, height = 720;
    std::optional<int> x, y;  // where the window system puts it when not known
    bool fullscreen = false;
    float textScale = 1.0f;
};

// Ctrl+plus (+1) and Ctrl+minus (-1) step through a list of text sizes from 0.75 to
// 2, from the listed one nearest `scale`; Ctrl+0 (step 0) goes back to 1.
float nextTextScale(float scale, int step);

// The file's text as settings. A value that is missing keeps its default; one that is of the
// wrong type or out of range keeps it too, and `warning` names it. Text that is not a JSON
// object gives the defaults and a warning.
WindowSettings parseWindowSettings(const std::string& text, std::string& warning);
std::string windowSettingsText(const WindowSettings& settings);

// Whether SAVE/window.json is there (a window has closed on this machine before).
bool windowSettingsSaved(const std::string& saveDir);
// SAVE/window.json; no file gives the defaults without a warning.
WindowSettings loadWindowSettings(const std::string& saveDir, std::string& warning);
// window.json lived in the save folder before it moved to the configuration folder: the first
// run that finds it in `fromDir` and none in `toDir` moves it there, so nothing the window
// remembered is lost. A file already in `toDir` wins and the old one is left as it is. False
// with `error` when the move failed (the old file is then still where it was).
bool moveWindowSettings(const std::string& fromDir, const std::string& toDir, std::string& error);
// Written whole to a temporary file and renamed over the old one, so a crash leaves one or
// the other. False with `error` when the directory cannot be written.
bool saveWindowSettings(const std::string& saveDir, const WindowSettings& settings, std::string& error);

}  // namespace td
