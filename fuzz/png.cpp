// A texture from arbitrary bytes, read from data/textures as the window loads every texture and
// sprite (the reader of regular files, then libpng from memory): never a crash; a fault names
// the file; a picture read is whole, its pixels as many as its size says.
// Run: build/fuzz/fuzz/td_fuzz_png -max_total_time=60 fuzz/seeds/png
#include <cstddef>
#include <cstdint>
#include <string>

#include "FreshDir.h"
#include "Require.h"
#include "app/desktop/Png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const td::fuzz::FreshDir dir("png");
    const std::string file = dir.write("texture.png", std::string(reinterpret_cast<const char*>(data), size));
    td::RgbaImage image;
    std::string error;
    if (td::readPng(file, image, error)) {
        REQUIRE(image.width > 0 && image.height > 0);
        REQUIRE(image.pixels.size() ==
                static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    } else {
        REQUIRE(error.rfind(file + ": ", 0) == 0);
    }
    return 0;
}
