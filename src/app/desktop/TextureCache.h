#pragma once
// GL textures made from PNG files, each loaded once. A file that is missing or unreadable is
// reported once on stderr and drawn as flat colour from then on.
#include <map>
#include <string>

#include "app/desktop/Gl.h"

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

private:
    const Texture* load(const std::string& path, bool reportMissing);

    std::string dataDir_;
    std::map<std::string, Texture> loaded_;  // by path; id 0 = tried and failed
};

}  // namespace td
