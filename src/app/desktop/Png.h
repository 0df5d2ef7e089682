#pragma once
// PNG files to and from 8-bit RGBA pixels (textures, sprites and screenshots), through libpng.
#include <cstdint>
#include <string>
#include <vector>

namespace td {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows top to bottom, 4 bytes a pixel
    bool empty() const { return width == 0 || height == 0; }
};

// Reads any PNG (palette, grey, 16-bit, with or without alpha) as RGBA. False with `error`
// naming the file and the fault.
bool readPng(const std::string& path, RgbaImage& out, std::string& error);
bool writePng(const std::string& path, const RgbaImage& image, std::string& error);

}  // namespace td
