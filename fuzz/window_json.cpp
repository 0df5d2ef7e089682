// window.json from arbitrary bytes, read from the save directory as the window reads it at its
// start: never a crash; every value kept is one the window can use, or the warning names the
// file; what the window writes back reads again as itself, without a warning.
// Run: build/fuzz/fuzz/td_fuzz_window_json -max_total_time=60 fuzz/seeds/window_json
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FreshDir.h"
#include "Require.h"
#include "app/desktop/WindowSettings.h"

namespace {

bool usable(const td::WindowSettings& s) {
    return s.width >= 320 && s.width <= 16384 && s.height >= 320 && s.height <= 16384 &&
           s.x.has_value() == s.y.has_value() && s.textScale >= 0.5f && s.textScale <= 2.5f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One directory for the whole run, the file written over for each input (on a memory file
    // system, see scripts/fuzz.sh): a directory made and removed per input was most of the time.
    static const td::fuzz::FreshDir dir("window");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string file = dir.write("window.json", bytes);

    std::string warning;
    const td::WindowSettings read = td::loadWindowSettings(dir.path().string(), warning);
    REQUIRE(usable(read));
    if (!warning.empty()) REQUIRE(warning.rfind(file + ": ", 0) == 0);
    // The warning shows a faulty value cut, never the file whole.
    REQUIRE(warning.size() < 4096);
    std::string again;
    const td::WindowSettings parsed = td::parseWindowSettings(bytes, again);
    REQUIRE(parsed.width == read.width && parsed.height == read.height && parsed.x == read.x && parsed.y == read.y &&
            parsed.fullscreen == read.fullscreen && parsed.textScale == read.textScale);

    std::string error;
    REQUIRE(td::saveWindowSettings(dir.path().string(), read, error));
    warning.clear();
    const td::WindowSettings back = td::loadWindowSettings(dir.path().string(), warning);
    REQUIRE(warning.empty());
    REQUIRE(back.width == read.width && back.height == read.height && back.x == read.x && back.y == read.y &&
            back.fullscreen == read.fullscreen && back.textScale == read.textScale);
    return 0;
}
