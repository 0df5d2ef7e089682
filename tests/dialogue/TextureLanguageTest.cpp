// Textures with words on them follow the language of the texts: a material draws its
// language's copy from DATA/textures/CODE/ where there is one and the shared file otherwise,
// never another language's copy; `--check` refuses a copy that could not stand in for its
// shared texture.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/runner/LanguageTextures.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

TEST(TextureLanguage, AMaterialDrawsItsLanguagesCopyOrTheSharedFileNeverAnotherLanguages) {
    const LanguageTextureFiles copies{"ja/sheets.png", "de/office/wall.png", "ko/notice.png"};
    struct Case {
        const char* file;
        const char* language;
        const char* drawn;
    };
    const std::vector<Case> cases{
        {"sheets.png", "ja", "ja/sheets.png"},  // a language with its own sheets
        {"sheets.png", "de", "sheets.png"},     // one without: the shared sheets
        {"sheets.png", "en", "sheets.png"},
        {"sheets.png", "", "sheets.png"},
        {"office/wall.png", "de", "de/office/wall.png"},  // a copy in a folder of its language's
        {"office/wall.png", "ja", "office/wall.png"},
        {"notice.png", "ja", "notice.png"},    // Korean's copy only: Japanese asks for the shared one
        {"missing.png", "ja", "missing.png"},  // no file anywhere: the cache reports it missing
    };
    for (const Case& c : cases)
        EXPECT_EQ(textureInLanguage(c.file, c.language, copies), c.drawn) << c.file << " in " << c.language;
}

TEST(TextureLanguage, CopiesAreFoundInTheGamesLanguageFoldersOnly) {
    const TempDir dir("texture-language");
    for (const char* file : {"textures/sheets.png", "textures/ja/sheets.png", "textures/de/office/wall.png",
                             "textures/office/carpet.png", "textures/xx/sheets.png", "textures/sheets/ja.png"})
        dir.write(file, "png");
    std::filesystem::create_directories(dir.path() / "textures/ko");
    const LanguageTextureFiles found = languageTextureFiles(dir.str());
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()),
              (std::set<std::string>{"de/office/wall.png", "ja/sheets.png"}));
    EXPECT_TRUE(languageTextureFiles(dir / "no-such-data").empty());
}

// The content tools draw the sheets in every language; English is the shared atlas.
TEST(TextureLanguage, TheShippedSheetsHaveACopyInEveryLanguageButEnglishAndPassTheCheck) {
    const LanguageTextureFiles shipped = languageTextureFiles(TD_SOURCE_DATA_DIR);
    const std::set<std::string> expected{"de/sheets.png", "es/sheets.png", "fr/sheets.png",
                                         "it/sheets.png", "ja/sheets.png", "ko/sheets.png",
                                         "nl/sheets.png", "pt/sheets.png", "tr/sheets.png"};
    EXPECT_EQ(std::set<std::string>(shipped.begin(), shipped.end()), expected);
    std::vector<std::string> faults;
    checkLanguageTextures(TD_SOURCE_DATA_DIR, faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// The first bytes of a PNG as far as its size: the check reads no further.
std::string pngHead(unsigned width, unsigned height) {
    std::string head("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (unsigned v : {width, height})
        for (int shift : {24, 16, 8, 0}) head += static_cast<char>((v >> shift) & 0xff);
    return head + std::string("\x08\x02\0\0\0", 5);
}

TEST(TextureLanguage, TheCheckNamesACopyOfNoSharedTextureOneOfAnotherSizeAndOneThatIsNoPng) {
    const TempDir dir("texture-check");
    dir.write("textures/sheets.png", pngHead(1440, 2000));
    dir.write("textures/ko/sheets.png", pngHead(1440, 2000));  // a good copy
    dir.write("textures/ja/sheets.png", pngHead(720, 1000));
    dir.write("textures/fr/sheets.png", "not a picture");
    dir.write("textures/de/poster.png", pngHead(64, 64));
    std::vector<std::string> faults;
    checkLanguageTextures(dir.str(), faults);
    ASSERT_EQ(faults.size(), 3u);
    const auto said = [&](const std::string& file, const std::string& what) {
        for (const auto& f : faults)
            if (f.find(file) != std::string::npos && f.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(said("textures/de/poster.png", "textures/poster.png, which does not exist"));
    EXPECT_TRUE(said("textures/ja/sheets.png", "720x1000 pixels, but textures/sheets.png has 1440x2000"));
    EXPECT_TRUE(said("textures/fr/sheets.png", "not a PNG file"));
}

}  // namespace
}  // namespace td::test
