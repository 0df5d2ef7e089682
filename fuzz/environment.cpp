// The environment from arbitrary bytes: HOME, XDG_DATA_HOME and XDG_CONFIG_HOME, split at zero
// bytes (none given: unset), through the command line's defaults to the save and config folders
// the game then opens, the store in one and window.json in the other: never a crash; the store
// works, from its file or from memory when the folder cannot be had.
//
// Everything stays inside a scratch folder: it is the working directory (for relative values),
// absolute values are placed below it, and ".." is written "__".
// Run: build/fuzz/fuzz/td_fuzz_environment -max_total_time=60 fuzz/seeds/environment
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "FreshDir.h"
#include "Require.h"
#include "Silence.h"
#include "app/desktop/WindowSettings.h"
#include "app/runner/Options.h"
#include "platform/Store.h"

namespace {

namespace fs = std::filesystem;

// `value` kept inside `root`.
std::string confined(std::string value, const std::string& root) {
    for (std::size_t at = value.find(".."); at != std::string::npos; at = value.find("..", at))
        value.replace(at, 2, "__");
    if (!value.empty() && value[0] == '/') value = root + value;
    return value;
}

// Back to where the run started, whatever the input did.
class WorkIn {
public:
    explicit WorkIn(const fs::path& dir) : before_(fs::current_path()) { fs::current_path(dir); }
    ~WorkIn() { fs::current_path(before_); }
    WorkIn(const WorkIn&) = delete;
    WorkIn& operator=(const WorkIn&) = delete;

private:
    fs::path before_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const td::fuzz::FreshDir dir("environment");
    const WorkIn there(dir.path());
    const td::fuzz::Silence quiet;
    std::vector<std::string> values(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            values.emplace_back();
        else
            values.back() += static_cast<char>(data[i]);
    }
    // Put in place with putenv from buffers of the target's own, which setenv would copy
    // into memory it keeps: an input that leaves memory allocated makes libFuzzer look for a
    // leak after it, which made every input several times as slow.
    static const char* const names[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    static char entries[3][16384];
    for (std::size_t i = 0; i < 3; ++i) {
        ::unsetenv(names[i]);
        if (i >= values.size() || size == 0) continue;
        const std::string entry = std::string(names[i]) + "=" + confined(values[i], dir.path().string());
        if (entry.size() >= sizeof entries[i]) continue;  // longer than any -max_len the script gives
        std::memcpy(entries[i], entry.c_str(), entry.size() + 1);
        ::putenv(entries[i]);
    }
    const char* argv[] = {"twentydays", "--headless", nullptr};
    td::Options options;
    std::string error;
    REQUIRE(td::parseOptions(2, argv, options, error));
    for (const std::string& folder : {options.saveDir, options.configDir})
        REQUIRE(fs::absolute(folder).lexically_normal().string().rfind(dir.path().string(), 0) == 0);

    td::Store store;
    (void)store.open(options.saveDir);  // false: a folder it cannot have, said and played on
    REQUIRE(store.setInt("levelNo", 7) || !store.savingFault().empty());
    REQUIRE(store.getInt("levelNo", 0) == 7);
    // window.json where the window keeps it: moved once from the save folder to the config
    // folder, then read and written there.
    std::string warning;
    (void)td::moveWindowSettings(options.saveDir, options.configDir, warning);
    (void)td::loadWindowSettings(options.configDir, warning);
    (void)td::saveWindowSettings(options.configDir, td::WindowSettings{}, warning);
    return 0;
}
