// The team days in the window at 1280 x 720, played as a person would by a short input script: day 8's first
// newcomer introducing himself in the boss's office, and day 10's applause, with Freya
// standing among her seated colleagues while the boss's speech goes on.
#include "desktop/ScreenshotRun.h"

#include <fstream>

namespace td::test {
namespace {

namespace fs = std::filesystem;

const auto dark = [](Vec3 c) { return c.x + c.y + c.z < 200.0f; };
// Jack's orange clothes and Freya's purple ones, lit or in shade.
const auto orange = [](Vec3 c) {
    return c.x > 150.0f && c.y > 90.0f && c.y < 175.0f && c.z < 90.0f && c.x > c.y + 40.0f;
};
const auto purple = [](Vec3 c) { return c.x > 90.0f && c.x < 210.0f && c.z > c.x + 10.0f && c.y < c.x - 40.0f; };

class TeamDayScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed: no display to test the window on";
    }
    // Day `day` from its start, with the input `script` (walking to the boss, a start button).
    RgbaImage take(const std::string& name, int day, const std::string& script, double at) {
        const fs::path dir = scratchDir("team-" + name);
        std::ofstream(dir / "input.txt") << script;
        const std::string args = std::string(" --data ") + TD_SOURCE_DATA_DIR + " --fresh --save " +
                                 (dir / "save").string() + " --start GamePlay --day " + std::to_string(day) +
                                 " --script " + (dir / "input.txt").string();
        RgbaImage img = screenshot(dir, args, at);
        EXPECT_EQ(img.width, 1280);
        EXPECT_EQ(img.height, 720);
        return img;
    }
    static void expectDialogueBox(const RgbaImage& img) {
        for (const auto& [x, y] : {std::pair{145, 520}, {1135, 520}, {145, 675}, {1135, 675}})
            expectNear(img, x, y, {255, 255, 255}, "the dialogue box", 6.0f);
        EXPECT_GT(countPixels(img, 150, 560, 1130, 645, dark), 400) << "the line's glyphs, typed so far";
    }
};

// 55 s of the window: the boss has talked, HR has stepped aside, and Jack, the first of the
// four, stands before the boss's desk typing his introduction.
TEST_F(TeamDayScreen, DayEightsFirstNewcomerIntroducesHimself) {
    const RgbaImage img = take("day8-introduction", 8, "8.5 tap startPanellvl8Btn\n+0.5 walkto bossZonelvl8\n", 55.0);
    EXPECT_GT(sampledColours(img), 150u) << "a drawn scene, not a flat screen";
    expectDialogueBox(img);
    // His jumper has short sleeves: his forearms show skin, not orange.
    EXPECT_GT(countPixels(img, 0, 200, 1080, 500, orange), 300) << "Jack in his orange clothes";
}

// 30 s of the window: the speech has reached Freya; she stands (her purple clothes reach well
// above the table where the seated ones stop) and the box types the boss's line.
TEST_F(TeamDayScreen, DayTensApplauseHasFreyaStanding) {
    const RgbaImage img = take("day10-applause", 10, "4.5 tap startPanellvl10Btn\n", 30.0);
    EXPECT_GT(sampledColours(img), 150u);
    expectDialogueBox(img);
    // The speech's camera frames the boss from behind the near row: Freya stands at its right,
    // Jack sits with his back to it in the middle, his red hair over the box's top edge.
    EXPECT_GT(countPixels(img, 1100, 400, 1230, 470, purple), 1500) << "Freya's purple clothes above the table";
    EXPECT_GT(countPixels(img, 660, 440, 780, 505, orange), 300) << "Jack still seated at the table's near side";
}

}  // namespace
}  // namespace td::test
