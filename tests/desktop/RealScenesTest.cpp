// The game's own scenes in the window, as a person sees them at 1280 x 720: the main menu,
// day 1's opening conversation in English, Japanese and Turkish, the pause menu with the
// medium rectangle it shows at the left, the walking view, the sheets the boss reads (day 2's
// CV in English, German and Japanese), and the banner over all of them.
#include "desktop/ScreenshotRun.h"

#include <fstream>

namespace td::test {
namespace {

namespace fs = std::filesystem;

const auto dark = [](Vec3 c) { return c.x + c.y + c.z < 200.0f; };
const auto white = [](Vec3 c) { return c.x > 235.0f && c.y > 235.0f && c.z > 235.0f; };
const auto yellow = [](Vec3 c) { return c.x > 230.0f && c.y > 170.0f && c.y < 210.0f && c.z < 90.0f; };

class RealScene : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed: no display to test the window on";
    }
    // A fresh save, the shipped data, `args`, and an optional input script.
    RgbaImage take(const std::string& name, const std::string& args, double at, const std::string& script = "") {
        const fs::path dir = scratchDir("real-" + name);
        std::string all =
            std::string(" --data ") + TD_SOURCE_DATA_DIR + " --fresh --save " + (dir / "save").string() + " " + args;
        if (!script.empty()) {
            std::ofstream(dir / "input.txt") << script;
            all += " --script " + (dir / "input.txt").string();
        }
        RgbaImage img = screenshot(dir, all, at);
        EXPECT_EQ(img.width, 1280);
        EXPECT_EQ(img.height, 720);
        return img;
    }
    // The banner the ad network puts at the top of the gameplay screen: a white strip with
    // its blue icon square, centred, the scene showing beside it.
    static void expectTopBanner(const RgbaImage& img) {
        expectNear(img, 800, 6, {247, 247, 250}, "the banner's white strip", 8.0f);
        expectNear(img, 300, 40, rgb255(0.3f, 0.6f, 0.95f), "the banner's blue icon square", 16.0f);
        EXPECT_GT(countPixels(img, 340, 14, 700, 44, dark), 300) << "the banner's headline";
    }
    // Day 1's opening box: white across the bottom of the screen, with a line of dark glyphs.
    static void expectDialogueBox(const RgbaImage& img) {
        for (const auto& [x, y] : {std::pair{145, 520}, {1135, 520}, {145, 675}, {1135, 675}, {640, 540}})
            expectNear(img, x, y, {255, 255, 255}, "the dialogue box", 6.0f);
        EXPECT_GT(countPixels(img, 150, 560, 1130, 645, dark), 2500) << "the line's glyphs";
        EXPECT_EQ(countPixels(img, 128, 505, 150, 690, dark), 0) << "glyphs keep off the box's left edge";
        EXPECT_EQ(countPixels(img, 1130, 505, 1152, 690, dark), 0) << "glyphs keep off the box's right edge";
    }
};

// From the boot screen, as a player comes: the tap to continue, the app-open ad (no clock runs
// while it covers the game), English on the first-run language panel, then the menu with the
// medium rectangle the network has loaded by then, at the middle of the left edge.
TEST_F(RealScene, TheMainMenuShowsItsOfficeButtonsAndBannerWithoutOverlap) {
    // (The picture's moment counts the ad's 3 s on screen; the script's times do not.)
    const RgbaImage img = take("menu", "", 16.0, "10.5 tap tapToContinueBtn\n12 tap languageBtn[1]\n");
    expectNear(img, 150, 320, {255, 255, 255}, "the medium rectangle's picture", 8.0f);
    expectNear(img, 15, 470, {250, 250, 252}, "the medium rectangle's card", 8.0f);
    EXPECT_GT(sampledColours(img), 150u) << "a drawn scene, not a flat screen";
    expectNear(img, 640, 450, rgb255(0.16f, 0.62f, 0.36f), "the play button");
    EXPECT_GT(countPixels(img, 480, 460, 800, 505, white), 800) << "the play button's label";
    EXPECT_GT(
        countPixels(img, 320, 70, 960, 160, [](Vec3 c) { return c.z > c.x + 25.0f && c.x < 60.0f && c.z < 120.0f; }),
        4000)
        << "the title's dark blue letters";
    const Vec3 buttonBlue = rgb255(0.2f, 0.45f, 0.8f);
    for (int x : {220, 640}) expectNear(img, x, 600, buttonBlue, "a bottom-row button");
    expectNear(img, 1060, 600, rgb255(0.75f, 0.25f, 0.22f), "the exit button");
    // The bottom banner and the row above it do not overlap: a gap of the scene between them.
    expectNear(img, 800, 672, {247, 247, 250}, "the bottom banner's strip", 8.0f);
    for (int x : {300, 640, 980})
        EXPECT_GT(glm::length(pixel(img, x, 658) - buttonBlue), 60.0f) << "between row and banner at " << x;
}

TEST_F(RealScene, DayOnesOpeningConversationFacesTheSpeakerUnderTheBanner) {
    const RgbaImage img = take("conversation", "--start GamePlay --day 1", 7.0);
    EXPECT_GT(sampledColours(img), 150u);
    expectTopBanner(img);
    expectDialogueBox(img);
    // The designer speaks first: the camera faces her, her pink jumper in the middle (a slight
    // figure in short sleeves with a badge: fewer pink pixels than her whole body), framed from
    // the waist up over the box with the office beyond her rather than the ceiling.
    const auto pink = [](Vec3 c) { return c.x > 150.0f && c.y < 110.0f && c.z > 90.0f && c.x > c.z + 40.0f; };
    EXPECT_GT(countPixels(img, 560, 260, 820, 420, pink), 1500) << "the designer in the middle";
    expectNear(img, 1190, 60, rgb255(0.98f, 0.75f, 0.25f), "the pause button beside its icon");
    EXPECT_GT(countPixels(img, 1200, 40, 1240, 80, dark), 300) << "the pause icon";
}

// The first line in three languages: each shows its own, typed in its own glyphs, inside the box.
TEST_F(RealScene, AJapaneseAndATurkishLineAreDrawnInTheBoxLikeTheEnglishOne) {
    // Each at a moment its first line is typed whole: the lines differ in length.
    const RgbaImage english = take("english", "--start GamePlay --day 1", 7.0);
    const RgbaImage japanese = take("japanese", "--start GamePlay --day 1 --pref languageset=5", 6.0);
    const RgbaImage turkish = take("turkish", "--start GamePlay --day 1 --pref languageset=9", 8.0);
    for (const RgbaImage* img : {&english, &japanese, &turkish}) expectDialogueBox(*img);
    const auto differing = [](const RgbaImage& a, const RgbaImage& b) {
        int n = 0;
        for (int y = 560; y < 645; ++y)
            for (int x = 150; x < 1130; ++x) n += glm::length(pixel(a, x, y) - pixel(b, x, y)) > 100.0f;
        return n;
    };
    EXPECT_GT(differing(english, japanese), 2000) << "the Japanese line is not the English one";
    EXPECT_GT(differing(english, turkish), 2000) << "the Turkish line is not the English one";
    EXPECT_GT(differing(japanese, turkish), 2000);
}

TEST_F(RealScene, ThePauseMenuDimsTheGameAndLeavesTheLeftMiddleToTheMediumRectangle) {
    // The pause brings the ad-break panel and an interstitial first (a scripted window run closes
    // it a second after its countdown, near 5.3 s); the paused game waits behind it.
    const RgbaImage img = take("pause", "--start GamePlay --day 1", 7.0, "1.5 tap pauseBtn\n");
    expectTopBanner(img);
    // Behind the panel's veil the game is dark: the pause button, the dialogue box.
    EXPECT_LT(pixel(img, 1190, 60).x, 110.0f) << "the veiled pause button";
    EXPECT_LT(pixel(img, 640, 600).x, 110.0f) << "the veiled dialogue box";
    EXPECT_GT(countPixels(img, 560, 140, 820, 210, white), 2000) << "the title";
    // Two columns of three yellow buttons, each with its dark label.
    for (int x : {410, 730})
        for (int y : {250, 340, 430}) {
            expectNear(img, x, y, rgb255(0.98f, 0.75f, 0.25f), "a pause button", 14.0f);
            EXPECT_GT(countPixels(img, x + 40, y + 10, x + 240, y + 50, dark), 300) << "its label at " << x << "," << y;
        }
    // The medium rectangle at the middle of the left edge, where the network placed it, clear
    // of the buttons.
    expectNear(img, 15, 470, {250, 250, 252}, "the medium rectangle's card", 8.0f);
    expectNear(img, 150, 260, rgb255(0.98f, 0.6f, 0.3f), "its picture", 16.0f);
    EXPECT_EQ(countPixels(img, 300, 240, 385, 500, yellow), 0) << "no button reaches the rectangle";
    EXPECT_EQ(countPixels(img, 310, 240, 385, 500, white), 0) << "the rectangle reaches no button";
}

TEST_F(RealScene, TheWalkingViewFollowsThePlayerFromBehindBelowTheAimCross) {
    // Skip the introduction, take the controls, walk ahead and then to the right.
    const RgbaImage img = take("walking", "--start GamePlay --day 1", 8.5,
                               "3.5 tap skipBtn\n+1 tap congratsBtn\n+0.5 joystick 0 1 1.5\n+1.5 joystick 1 0 0.6\n");
    expectTopBanner(img);
    const auto shirt = [](Vec3 c) { return c.z > c.x + 40.0f && c.z > c.y + 25.0f && c.x < 60.0f; };
    EXPECT_GT(countPixels(img, 590, 420, 690, 520, shirt), 1000)
        << "the player's blue back, in the middle below the cross";
    EXPECT_LT(countPixels(img, 0, 100, 1280, 720, shirt), 2 * countPixels(img, 560, 380, 720, 620, shirt))
        << "and nowhere much else";
    const auto light = [](Vec3 c) { return c.x > 205.0f && c.y > 205.0f && c.z > 205.0f; };
    EXPECT_TRUE(light(pixel(img, 640, 360))) << "the aim cross, clear of the character";
    EXPECT_FALSE(shirt(pixel(img, 640, 360)));
    // The joystick at rest: its knob in the middle of the disc.
    EXPECT_TRUE(white(pixel(img, 160, 560))) << "the knob";
    EXPECT_FALSE(white(pixel(img, 160, 630))) << "the joystick's disc below the knob";
}

// The interview days' key moment: the candidate seated in front of the boss, the sheet the
// boss reads at the right of the view with the seated candidate's colours in its header. A
// person's touches and walks lead there: on day 2 the CV panel and the start of the
// interview; on day 4 the four forms, the desk, the review and the confirmation (at 20 frames
// a second, which the software renderer draws in half the time; the moment counts the 3 s
// of the interstitial the ad break brings at 36 s).
TEST_F(RealScene, TheBossReadsTheSeatedCandidatesSheet) {
    struct Case {
        const char* name;
        const char* args;
        double at;
        const char* script;
        Vec3 clothes, header;  // the candidate's clothes and the sheet's header bar, as the office's lights show them
    };
    const Case cases[] = {
        {"day2-interview",
         "--start GamePlay --day 2",
         14.2,
         "9 tap cvTxtBtn\n+0.6 tap startInterviewBtn\n",
         {86, 142, 85},
         {62, 143, 71}},  // Daniel Reed
        {"day4-interview",
         "--start GamePlay --day 4 --fps 20",
         54.0,
         "15.6 tap startBtn4\n16 walkto candid1zone\n24 walkto candid3zone\n28 walkto candid2zone\n32 walkto "
         "candid4zone\n"
         "36 walkto hrsitZone\n44 tap objBtn4\n+0.6 tap nxtBtncg\n+0.6 tap nxtBtncg\n+0.6 tap nxtBtncg\n+0.6 tap "
         "proceedBtn\n"
         "+0.6 tap confirmBtn4\n",
         {205, 136, 71},
         {219, 133, 36}},  // Emma Rossi
    };
    for (const Case& c : cases) {
        const RgbaImage img = take(c.name, c.args, c.at, c.script);
        expectTopBanner(img);
        const auto paper = [](Vec3 p) { return p.x > 190.0f && p.y > 185.0f && p.z > 175.0f && p.x - p.z < 30.0f; };
        EXPECT_GT(countPixels(img, 815, 220, 1030, 525, paper), 25000) << c.name << ": the sheet's paper";
        EXPECT_GT(countPixels(img, 830, 285, 1020, 510, dark), 1000) << c.name << ": its writing";
        expectNear(img, 920, 257, c.header, "the sheet's header bar", 24.0f);
        const Vec3 want = c.clothes;
        const auto clothes = [want](Vec3 p) { return glm::length(p - want) < 30.0f; };
        EXPECT_GT(countPixels(img, 500, 330, 660, 480, clothes), 500)
            << c.name << ": the candidate on the visitor's chair";
    }
}

// Day 2's first CV as the boss reads it, before the interview starts, in three languages: the
// same sheet (paper, header, portrait, skill bars and stars in the same pixels) with its
// words in the language the player chose. Chosen in the menu of a run that began in English,
// Japanese reaches the sheet as well as chosen before the run.
TEST_F(RealScene, DayTwosCvIsWrittenInThePlayersLanguage) {
    const std::string script = "9 tap cvTxtBtn\n";
    const RgbaImage english = take("cv-english", "--start GamePlay --day 2", 11.0, script);
    const RgbaImage german = take("cv-german", "--start GamePlay --day 2 --pref languageset=3", 11.0, script);
    const RgbaImage japanese = take("cv-japanese", "--start GamePlay --day 2 --pref languageset=5", 11.0, script);
    // From the boot screen: Japanese on the first-run panel, the day list, day 2, its loading
    // screen's tap, the CV (the moment counts the 3 s of the app-open ad and the interstitial
    // the day's start brings, and the seconds the loading screen waits).
    const RgbaImage fromMenu = take("cv-japanese-menu", "--pref UnlockedLevel=2", 40.0,
                                    "10.5 tap tapToContinueBtn\n12 tap languageBtn[5]\n13 tap playBtn\n14 tap day2\n"
                                    "18.5 tap tapToContinueBtn\n27.6 tap cvTxtBtn\n");
    const auto paper = [](Vec3 p) { return p.x > 190.0f && p.y > 185.0f && p.z > 175.0f && p.x - p.z < 30.0f; };
    for (const RgbaImage* img : {&english, &german, &japanese}) {
        EXPECT_GT(countPixels(*img, 815, 220, 1030, 525, paper), 25000) << "the sheet's paper";
        expectNear(*img, 1010, 257, {62, 143, 71}, "Daniel's green header bar", 24.0f);
    }
    const auto differing = [](const RgbaImage& a, const RgbaImage& b, int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += glm::length(pixel(a, x, y) - pixel(b, x, y)) > 100.0f;
        return n;
    };
    for (const auto& [other, language] : {std::pair{&german, "German"}, {&japanese, "Japanese"}}) {
        EXPECT_LT(differing(english, *other, 825, 276, 888, 350), 20) << language << ": the same portrait";
        EXPECT_LT(differing(english, *other, 898, 366, 1016, 436), 20) << language << ": the same skill bars and stars";
        EXPECT_GT(differing(english, *other, 822, 249, 1018, 267), 300) << language << ": the title in its words";
        EXPECT_GT(differing(english, *other, 822, 458, 1020, 490), 300) << language << ": the experience in its words";
    }
    EXPECT_GT(differing(english, japanese, 822, 364, 920, 434), 500) << "the skills' names in Japanese";
    EXPECT_GT(differing(german, japanese, 822, 249, 1018, 490), 1000) << "German and Japanese sheets differ too";
    EXPECT_GT(differing(english, fromMenu, 822, 249, 1018, 490), 1000)
        << "Japanese chosen in the menu: not the English sheet";
    EXPECT_LT(differing(japanese, fromMenu, 822, 249, 1018, 490), 100) << "but the Japanese one";
}

}  // namespace
}  // namespace td::test
