// `twentydays --check` for the textures drawn once per language (LanguageTextures.h): each
// language's copy stands in for a shared texture of the same name and the same size, since
// the scenes' offsets and tilings pick places in the shared file's layout.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/runner/LanguageTextures.h"
#include "platform/DataCheck.h"
#include "platform/Material.h"
#include "platform/ReadFile.h"

namespace td {

namespace {

namespace fs = std::filesystem;

struct PixelSize {
    std::uint32_t width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// A PNG's size from its header chunk, which the format puts first; none when it is no PNG (or
// no regular file: the texture cache would not draw it either).
std::optional<PixelSize> pngSize(const fs::path& file) {
    std::string bytes, error;
    if (!readRegularFile(file.string(), kMaxTextureFileBytes, bytes, error) || bytes.size() < 24) return std::nullopt;
    const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
    constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(kSignature.begin(), kSignature.end(), head) || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    return PixelSize{bigEndian(&head[16]), bigEndian(&head[20])};
}

std::string sizeText(const PixelSize& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

}  // namespace

void checkLanguageTextures(const std::string& dataDir, std::vector<std::string>& faults) {
    const fs::path textures = fs::path(dataDir) / "textures";
    for (const std::string& copy : languageTextureFiles(dataDir)) {
        const std::string shared = copy.substr(copy.find('/') + 1);
        const fs::path copyPath = textures / copy, sharedPath = textures / shared;
        if (!fs::exists(sharedPath)) {
            faults.push_back(copyPath.string() + ": a language's copy of textures/" + shared +
                             ", which does not exist (the other languages would draw nothing)");
            continue;
        }
        if (copyPath.extension() != ".png") continue;
        const auto copySize = pngSize(copyPath), sharedSize = pngSize(sharedPath);
        if (!copySize) faults.push_back(copyPath.string() + ": not a PNG file");
        if (copySize && sharedSize && *copySize != *sharedSize)
            faults.push_back(copyPath.string() + ": " + sizeText(*copySize) + " pixels, but textures/" + shared +
                             " has " + sizeText(*sharedSize) + " and the scenes' offsets are made for that layout");
    }
}

TD_DATA_CHECK(languageTextures, "language textures", checkLanguageTextures);

}  // namespace td
