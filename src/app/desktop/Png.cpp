/*
 * Decodes and encodes PNG through libpng's simplified png_image interface, with tightly packed
 * RGBA rows on both sides. Failures return false with a message that starts with the path, except
 * that a failed file read leaves the message to readRegularFile.
 */
#include "app/desktop/Png.h"

#include <png.h>

#include <cstring>

#include "platform/Material.h"
#include "platform/ReadFile.h"

namespace td {

bool readPng(const std::string& path, RgbaImage& out, std::string& error) {
    // Read like every other file the data hands the game (a regular file, within a limit), then
    // decoded from memory.
    std::string bytes;
    if (!readRegularFile(path, kMaxTextureFileBytes, bytes, error)) return false;
    png_image image;
    // libpng wants the structure zeroed and its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = path + ": " + image.message;
        return false;
    }
    // Set between the two read calls: the header is known by now, and finish_read converts
    // whatever the file holds to this format.
    image.format = PNG_FORMAT_RGBA;
    constexpr png_uint_32 kMaxSide = 16384;  // a bigger "texture" is a fault, not a picture
    // Checked before the buffer is allocated. At the limit, 16384 x 16384 x 4 is 1 GiB, which
    // still fits the 32-bit size arithmetic.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        error = path + ": unsupported size " + std::to_string(image.width) + "x" + std::to_string(image.height);
        // Giving up before finish_read leaves libpng's read state allocated, so it is released
        // here.
        png_image_free(&image);
        return false;
    }
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        error = path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    // `out` is touched only once decoding has succeeded; after a failure it keeps its earlier
    // picture.
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels = std::move(pixels);
    return true;
}

bool writePng(const std::string& path, const RgbaImage& in, std::string& error) {
    // libpng reads as many bytes as width and height imply, so the buffer must match exactly: 2 x
    // 3 pixels need 24 bytes. Widening before the product keeps large sizes from overflowing int.
    if (in.empty() ||
        in.pixels.size() != static_cast<std::size_t>(in.width) * static_cast<std::size_t>(in.height) * 4) {
        error = path + ": no picture to write";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(in.width);
    image.height = static_cast<png_uint_32>(in.height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, in.pixels.data(), 0, nullptr)) {
        error = path + ": " + image.message;
        return false;
    }
    return true;
}

}  // namespace td
