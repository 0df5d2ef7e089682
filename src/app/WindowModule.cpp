#include "app/WindowModule.h"

#include <dlfcn.h>

#include <filesystem>

namespace td {

namespace {

std::filesystem::path programDirectory() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(".") : self.parent_path();
}

}  // namespace

RunWindow loadWindowModule(std::string& error) {
    // Beside the program in a build tree; under lib/twentydays/ once installed.
    std::filesystem::path module = programDirectory() / "twentydays-window.so";
    if (!std::filesystem::exists(module)) module = programDirectory() / TD_INSTALLED_MODULE_DIR / "twentydays-window.so";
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
