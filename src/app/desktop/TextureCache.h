#pragma once
// GL textures made from PNG files, each loaded once. A file that is missing or unreadable is
// reported once on stderr and drawn as flat colour from then on.
#include <map>
#include <string>

#include "app/desktop/Gl.h"
#include "app/desktop/Png.h"

namespace td {

struct Texture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

class TextureCache {
public:
    explicit TextureCache(std::string dataDir) : dataDir_(std::move(dataDir)) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A file under data/textures (materials), or null.
    const Texture* material(const std::string& file);
    // data/textures/sprites/NAME.png, or null when the sprite has no picture (it is drawn).
    const Texture* sprite(const std::string& name);
    // A picture the program makes itself, kept under `key` (a name no file has).
    const Texture* made(const std::string& key, const RgbaImage& image);

private:
    const Texture* load(const std::string& path, bool reportMissing);
    void upload(Texture& t, const RgbaImage& image);

    std::string dataDir_;
    std::map<std::string, Texture> loaded_;  // by path; id 0 = tried and failed
};

}  // namespace td
