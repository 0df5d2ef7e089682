#pragma once
// GL textures made from PNG files, each loaded once. A file that is missing or unreadable is
// reported once on stderr and drawn as flat colour from then on. A material's texture is drawn
// in the language the texts are shown in where that language has its own copy
// (app/runner/LanguageTextures.h).
#include <map>
#include <set>
#include <string>

#include "app/desktop/Gl.h"
#include "app/desktop/Png.h"
#include "app/runner/LanguageTextures.h"

namespace td {

struct Texture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
};

class TextureCache {
public:
    explicit TextureCache(std::string dataDir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The language's file code the materials are drawn in from now on (English at first). The
    // copies of the language before are let go; call it before a frame's draws, which hold
    // textures until the frame is drawn.
    void setLanguage(std::string code);
    // A file under data/textures (materials), in the language set when it has a copy, or null.
    const Texture* material(const std::string& file);
    // data/textures/sprites/NAME.png, or null when the sprite has no picture (it is drawn).
    const Texture* sprite(const std::string& name);
    // A picture the program makes itself, kept under `key` (a name no file has).
    const Texture* made(const std::string& key, const RgbaImage& image);

private:
    // Whether a name from the data stays below data/textures; said once a name when not.
    bool below(const char* kind, const std::string& name);
    const Texture* load(const std::string& path, bool reportMissing);
    void upload(Texture& t, const RgbaImage& image);

    std::string dataDir_;
    std::string language_ = "en";
    LanguageTextureFiles languageCopies_;    // found once: the data does not change while the game runs
    std::map<std::string, Texture> loaded_;  // by path; id 0 = tried and failed
    std::set<std::string> refused_;          // names that lead outside data/textures
};

}  // namespace td
