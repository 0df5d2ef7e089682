#pragma once
// Textures with words on them (the applicants' sheets) in the language the player reads. A
// language's own copy of a texture lives in DATA/textures/CODE/ under the shared file's name
// and is drawn only while the texts are in that language; a language without a copy draws the
// shared file, never another language's. Scenes name the shared file only.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace td {

// The language copies there are, each as "CODE/NAME" under DATA/textures.
using LanguageTextureFiles = std::set<std::string, std::less<>>;

// The file under DATA/textures to draw for a material's texture `file` while the texts are in
// the language `code`: that language's copy when it has one, else `file` itself.
std::string textureInLanguage(std::string_view file, std::string_view code, const LanguageTextureFiles& copies);

// Every file under DATA/textures/CODE/ for each language code the game offers; other folders
// (the office's surfaces, sprites) are no language's.
LanguageTextureFiles languageTextureFiles(const std::string& dataDir);

// The faults of the copies under DATA/textures (what `--check` says of them): a copy of no
// shared texture, one that is no PNG, one of another size than the shared one.
void checkLanguageTextures(const std::string& dataDir, std::vector<std::string>& faults);

}  // namespace td
