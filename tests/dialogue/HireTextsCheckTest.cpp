// `twentydays --check` on the texts made for the candidates the player may hire: each must be
// in every language's table of game texts, so that no language falls back to English (or
// shows nothing) for a hire the story did not plan. A fixture: the shipped data with one such
// text taken out of one table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/Process.h"
#include "support/ShippedDataWith.h"
#include "support/TempDir.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

struct MissingText {
    const char* language;
    const char* name;  // a whole line of the table: "  \"NAME\": ..."
};

const MissingText kMissing[] = {
    {"ja", "level5convo1_lucas"},  // a line naming day 4's hire
    {"fr", "level8lilly1_harry"},  // the boss's second on day 8
    {"ko", "level8noah2"},         // a newcomer's own introduction
    {"tr", "speakerBen"},          // a name plate
    {"de", "level19Objective_nina"},
    {"ko", "creditNoah"},  // the ending's credit line of one the player may hire
};

// The shipped data with the line of `name` removed from the language's game texts; "" when
// the table has no such line.
std::string dataWithout(const TempDir& dir, const MissingText& c) {
    fs::copy(TD_SOURCE_DATA_DIR, dir.path() / "data", fs::copy_options::recursive);
    const fs::path table = dir.path() / "data" / "text" / "game" / (std::string(c.language) + ".json");
    std::string text = readFile(table);
    const std::string key = "\n  \"" + std::string(c.name) + "\": ";
    const auto at = text.find(key);
    if (at == std::string::npos) return {};
    text.erase(at, text.find('\n', at + 1) - at);
    std::ofstream(table) << text;
    return (dir.path() / "data").string();
}

TEST(HireTextsCheck, AHireTextMissingFromOneLanguageIsNamedWithItsTable) {
    for (const MissingText& c : kMissing) {
        TempDir dir;
        const std::string data = dataWithout(dir, c);
        ASSERT_FALSE(data.empty()) << c.language << " has no " << c.name;
        const ProcessResult r = runBinary({"--check", "--data", data});
        EXPECT_EQ(r.status, 2) << c.name << "\n" << r.out << r.err;
        const std::string says = "text/game/" + std::string(c.language) + ".json: game text " + c.name + " has no text";
        EXPECT_NE((r.out + r.err).find(says), std::string::npos) << says << "\n" << r.out << r.err;
    }
}

// A hire's look needs its materials in the gameplay scene, and each voiced language a clip of
// every spoken line made for a hire.
TEST(HireTextsCheck, AHiresMissingMaterialOrVoiceClipIsNamed) {
    {
        TempDir dir;
        const std::string data = dataWith(dir, "people.scene", "material clothesnina {", "material unused {");
        ASSERT_FALSE(data.empty());
        const ProcessResult r = runBinary({"--check", "--data", data});
        EXPECT_EQ(r.status, 2) << r.out << r.err;
        EXPECT_NE((r.out + r.err)
                      .find("scenes/GamePlay.scene: no material clothesnina for the look of a hire in "
                            "clothesmaya's place"),
                  std::string::npos)
            << r.out << r.err;
    }
    {
        TempDir dir;
        fs::copy(TD_SOURCE_DATA_DIR, dir.path() / "data", fs::copy_options::recursive);
        const fs::path clip = dir.path() / "data" / "audio" / "voice" / "de" / "level8noah2.ogg";
        ASSERT_TRUE(fs::remove(clip));
        const ProcessResult r = runBinary({"--check", "--data", (dir.path() / "data").string()});
        EXPECT_EQ(r.status, 2) << r.out << r.err;
        EXPECT_NE((r.out + r.err).find(clip.string() + ": no voice clip of level8noah2, which a hire says for level8"),
                  std::string::npos)
            << r.out << r.err;
    }
}

}  // namespace
}  // namespace td::test
