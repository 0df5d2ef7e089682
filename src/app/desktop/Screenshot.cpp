/*
 * Reads the drawable's pixels back from GL, turns the picture upright, makes it opaque and passes
 * it to the PNG writer.
 */
#include "app/desktop/Screenshot.h"

#include <algorithm>

#include "app/desktop/Gl.h"
#include "app/desktop/Png.h"

namespace td {

using namespace gl;

bool saveScreenshot(const std::string& path, Vec2 drawable, std::string& error) {
    RgbaImage image;
    image.width = static_cast<int>(drawable.x);
    image.height = static_cast<int>(drawable.y);
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(image.height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.pixels.resize(bottomUp.size());
    // GL's row 0 is the bottom of the picture, the image's is the top: at height 3, row 0 comes
    // from row 2.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(image.height - 1 - y) * row, row,
                    image.pixels.data() + static_cast<std::size_t>(y) * row);
    // Alpha is every fourth byte: 3, 7, 11 and so on.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;  // the window is opaque
    return writePng(path, image, error);
}

}  // namespace td
