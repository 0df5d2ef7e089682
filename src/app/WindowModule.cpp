#include "app/WindowModule.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/ProgramDirectory.h"

namespace td {

RunWindow loadWindowModule(std::string& error) {
    // Beside the program in a build tree; in the installed tree's private library folder
    // (TD_INSTALLED_MODULE_DIR, relative to the program's). Never from
    // anywhere else: a module is code the program runs.
    const auto programDir = programDirectory();
    if (!programDir) {
        error =
            "cannot tell the program's own folder (/proc/self/exe cannot be read), so the window is not loaded; run it "
            "with --headless";
        return nullptr;
    }
    std::filesystem::path module = *programDir / "twentydays-window.so";
    if (!std::filesystem::exists(module)) module = *programDir / TD_INSTALLED_MODULE_DIR / "twentydays-window.so";
    if (!std::filesystem::exists(module)) {
        error = "this build has no window; run it with --headless";
        return nullptr;
    }
    // Kept loaded for the rest of the process: the window runs until the program exits.
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        error = "cannot load the window (" + std::string(why ? why : module.string()) + "); run it with --headless";
        return nullptr;
    }
    auto* entry = reinterpret_cast<RunWindow>(::dlsym(handle, kRunWindowEntry));
    if (!entry) error = module.string() + " is not the game's window module; run it with --headless";
    return entry;
}

}  // namespace td
