// PNG files in the browser build, through stb_image (Debian's libstb-dev, header only): the
// desktop's libpng has no port in this toolchain.
#include "app/desktop/Png.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS 16384  // a bigger "texture" is a fault, not a picture
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <memory>

namespace td {

bool readPng(const std::string& path, RgbaImage& out, std::string& error) {
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(stbi_load(path.c_str(), &width, &height, &channels, 4),
                                                                &stbi_image_free);
    if (!pixels) {
        error = path + ": " + stbi_failure_reason();
        return false;
    }
    out.width = width;
    out.height = height;
    out.pixels.assign(pixels.get(),
                      pixels.get() + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return true;
}

bool writePng(const std::string& path, const RgbaImage& in, std::string& error) {
    if (in.empty() ||
        in.pixels.size() != static_cast<std::size_t>(in.width) * static_cast<std::size_t>(in.height) * 4) {
        error = path + ": no picture to write";
        return false;
    }
    if (!stbi_write_png(path.c_str(), in.width, in.height, 4, in.pixels.data(), in.width * 4)) {
        error = path + ": cannot write";
        return false;
    }
    return true;
}

}  // namespace td
