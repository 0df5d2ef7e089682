#include "app/desktop/TextureCache.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "app/desktop/Png.h"
#include "platform/DataPath.h"

namespace td {

using namespace gl;

TextureCache::TextureCache(std::string dataDir)
    : dataDir_(std::move(dataDir)), languageCopies_(languageTextureFiles(dataDir_)) {}

TextureCache::~TextureCache() {
    for (auto& [path, t] : loaded_)
        if (t.id) glDeleteTextures(1, &t.id);
}

void TextureCache::setLanguage(std::string code) {
    if (code == language_) return;
    // The last language's copies are not drawn again until it is chosen again: their memory goes.
    const std::string copies = dataDir_ + "/textures/" + language_ + "/";
    for (auto it = loaded_.begin(); it != loaded_.end();) {
        if (!it->first.starts_with(copies)) {
            ++it;
            continue;
        }
        if (it->second.id) glDeleteTextures(1, &it->second.id);
        it = loaded_.erase(it);
    }
    language_ = std::move(code);
}

const Texture* TextureCache::material(const std::string& file) {
    if (file.empty() || !below("texture", file)) return nullptr;
    return load(dataDir_ + "/textures/" + textureInLanguage(file, language_, languageCopies_), true);
}

const Texture* TextureCache::sprite(const std::string& name) {
    if (name.empty() || !below("sprite", name)) return nullptr;
    return load(dataDir_ + "/textures/sprites/" + name + ".png", false);
}

bool TextureCache::below(const char* kind, const std::string& name) {
    if (staysBelowFolder(name)) return true;
    // Said once a name, like a file that cannot be read.
    if (refused_.insert(name).second)
        std::cerr << "twentydays: " << kind << " \"" << name << "\" must name a file under " << dataDir_
                  << "/textures (drawn as flat colour)\n";
    return false;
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
    upload(t, image);
    return &t;
}

const Texture* TextureCache::made(const std::string& key, const RgbaImage& image) {
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second.id ? &it->second : nullptr;
    Texture& t = loaded_[key];
    if (image.empty()) return nullptr;
    upload(t, image);
    return &t;
}

void TextureCache::upload(Texture& t, const RgbaImage& image) {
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
}

}  // namespace td
