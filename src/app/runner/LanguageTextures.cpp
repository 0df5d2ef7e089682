/*
 * Picks a texture's file by language: one function scans the disk for the copies, the other looks
 * a name up in that set without touching the disk.
 */
#include "app/runner/LanguageTextures.h"

#include <filesystem>

#include "game/dialogue/Languages.h"

namespace td {

namespace fs = std::filesystem;

std::string textureInLanguage(std::string_view file, std::string_view code, const LanguageTextureFiles& copies) {
    if (!code.empty()) {
        std::string copy = std::string(code) + "/" + std::string(file);
        // With code "de" and file "a.png" the key looked up is "de/a.png".
        if (copies.contains(copy)) return copy;
    }
    return std::string(file);
}

LanguageTextureFiles languageTextureFiles(const std::string& dataDir) {
    LanguageTextureFiles out;
    const fs::path textures = fs::path(dataDir) / "textures";
    for (const auto& code : languageFileCodes()) {
        std::error_code ec;
        // A language without a folder sets `ec`, which skips the loop and leaves the other
        // languages unaffected.
        for (auto it = fs::recursive_directory_iterator(textures / code, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec)) out.insert(it->path().lexically_relative(textures).generic_string());
    }
    return out;
}

}  // namespace td
