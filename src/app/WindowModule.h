#pragma once
// The desktop front-end is a module of its own (`twentydays-window.so`, beside the program in
// a build tree, under lib/twentydays/ once installed),
// loaded only when a window is asked for: a headless run then never loads the window's
// libraries (SDL, GL, sound, fonts, X11 and Wayland), which used to cost it more start-up time
// than the first hundred frames. The module takes the engine and the runner from the program.
#include <string>

namespace td {

class Runner;

// The module's entry: runs the game in a window and returns the exit status.
using RunWindow = int (*)(Runner& runner);
// The name of the entry the module exports.
inline constexpr const char* kRunWindowEntry = "twentydaysRunWindow";

// Loads the module; null with `error` saying why (the build has no window,
// or a library the window needs is missing).
RunWindow loadWindowModule(std::string& error);

}  // namespace td
