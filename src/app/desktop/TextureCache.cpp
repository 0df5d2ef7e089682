#include "app/desktop/TextureCache.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/desktop/Png.h"

namespace td {

using namespace gl;

TextureCache::~TextureCache() {
    for (auto& [path, t] : loaded_)
        if (t.id) glDeleteTextures(1, &t.id);
}

const Texture* TextureCache::material(const std::string& file) {
    if (file.empty()) return nullptr;
    return load(dataDir_ + "/textures/" + file, true);
}

const Texture* TextureCache::sprite(const std::string& name) {
    if (name.empty()) return nullptr;
    return load(dataDir_ + "/textures/sprites/" + name + ".png", false);
}

const Texture* TextureCache::load(const std::string& path, bool reportMissing) {
    if (auto it = loaded_.find(path); it != loaded_.end()) return it->second.id ? &it->second : nullptr;
    Texture& t = loaded_[path];
    if (!reportMissing && !std::filesystem::exists(path)) return nullptr;
    RgbaImage image;
    std::string error;
    if (!readPng(path, image, error)) {
        std::cerr << "twentydays: texture " << error << " (drawn as flat colour)\n";
        return nullptr;
    }
    // GL counts rows from the bottom, as texture coordinates do (v = 0 is the picture's
    // bottom row), so the rows go up bottom first.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> flipped(image.pixels.size());
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.pixels.data() + static_cast<std::size_t>(image.height - 1 - y) * row, row,
                    flipped.data() + static_cast<std::size_t>(y) * row);
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    // The nearest mipmap level, not a blend of two: half the texture reads for a software
    // renderer, and at the sizes the office's surfaces are seen the difference does not show.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    t.width = image.width;
    t.height = image.height;
    return &t;
}

}  // namespace td
