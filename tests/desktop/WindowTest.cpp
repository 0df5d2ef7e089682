// The desktop game as a person starts it: without a display it says so and points to
// --headless; under Xvfb its screenshots show the test scenes of tests/desktop/data.
#include <fstream>
#include <sstream>

#include "app/desktop/WindowSettings.h"
#include "desktop/ScreenshotRun.h"

namespace td::test {
namespace {

namespace fs = std::filesystem;

std::string gameArgs(const fs::path& save) {
    return std::string(" --data ") + TD_DESKTOP_TEST_DATA + " --save " + save.string() + " --fresh";
}

TEST(DesktopWindow, WithoutADisplayItSaysSoAndPointsToHeadless) {
    const ShellRun r =
        runShell("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(TD_BINARY) + gameArgs(scratchDir("nodisplay")));
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

TEST(DesktopWindow, ADisplayThatCannotBeOpenedIsNoDisplayToo) {
    const ShellRun r =
        runShell("env -u WAYLAND_DISPLAY DISPLAY=:4999 " + std::string(TD_BINARY) + gameArgs(scratchDir("baddisplay")));
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

// A scene the game asks for while the window is up and that cannot be built ends the run with
// the fault on stderr and status 2, as headless.
TEST(DesktopWindow, ASceneThatCannotBeLoadedEndsTheRunWithItsFault) {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed: no display to test the window on";
    const fs::path dir = scratchDir("scenefault");
    fs::remove_all(dir / "data");
    fs::copy(TD_SOURCE_DATA_DIR, dir / "data", fs::copy_options::recursive);
    std::ofstream(dir / "data/scenes/MainMenu.scene") << "object menu {\n  comp Nothing { }\n}\n";
    const ShellRun r = runShell(onVirtualScreen() + TD_BINARY + " --data " + (dir / "data").string() + " --save " +
                                (dir / "save").string() + " --fresh --bot --seconds 60");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("scenes/MainMenu.scene:2"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("twentydays: the scene MainMenu cannot be loaded"), std::string::npos) << r.output;
}

// A screenshot of a test scene under Xvfb, read back as pixels.
class Screenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed: no display to test the window on";
    }
    RgbaImage take(const std::string& start, double at) {
        const fs::path dir = scratchDir(start + std::to_string(static_cast<int>(at * 10)));
        return screenshot(dir, gameArgs(dir) + " --start " + start, at);
    }
    template <class Pred>
    static int count(const RgbaImage& img, int x0, int y0, int x1, int y1, Pred pred) {
        return countPixels(img, x0, y0, x1, y1, pred);
    }
};

TEST_F(Screenshot, TheOfficeSceneShowsItsWorldAndWidgetsWhereTheyBelong) {
    const RgbaImage img = take("Boot", 2.0);
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);
    // Not blank: a drawn scene has many colours.
    EXPECT_GT(sampledColours(img), 200u);

    expectNear(img, 640, 100, {0.55f * 255, 0.72f * 255, 0.86f * 255}, "the camera's background above the walls");
    expectNear(img, 1220, 60, {0.98f * 255, 0.72f * 255, 0.25f * 255}, "the pause button's colour");
    expectNear(img, 1206, 60, {46, 51, 66}, "a bar of the drawn pause icon", 30.0f);
    // The dialogue box: white, with dark text on its first line (Japanese, then Turkish).
    expectNear(img, 170, 690, {253, 253, 252}, "the dialogue box", 8.0f);
    const auto dark = [](Vec3 c) { return c.x + c.y + c.z < 200.0f; };
    EXPECT_GT(count(img, 184, 582, 600, 618, dark), 400) << "Japanese glyphs on the first line";
    EXPECT_GT(count(img, 184, 620, 600, 656, dark), 400) << "Turkish glyphs on the second line";
    // The progress bar is filled to 60 % of its 400 px.
    const Vec3 green{0.2f * 255, 0.75f * 255, 0.45f * 255};
    expectNear(img, 200, 32, green, "the filled part of the progress bar");
    EXPECT_GT(glm::length(pixel(img, 320, 32) - green), 60.0f) << "past the fill amount the bar is empty";
    // The joystick's knob sits at its centre while nobody holds it.
    EXPECT_GT(pixel(img, 120, 410).x, 240.0f);
    // The walking person's red shirt, and the crate's quarters texture (blue and yellow).
    const auto red = [](Vec3 c) { return c.x > 120.0f && c.x > 2.0f * c.y && c.x > 2.0f * c.z; };
    EXPECT_GT(count(img, 700, 250, 830, 420, red), 300) << "the walker";
    const auto blue = [](Vec3 c) { return c.z > 120.0f && c.z > c.x + 60.0f; };
    const auto yellow = [](Vec3 c) { return c.x > 150.0f && c.y > 120.0f && c.z < 100.0f; };
    EXPECT_GT(count(img, 770, 260, 870, 360, blue), 150) << "the crate's blue quarters";
    EXPECT_GT(count(img, 770, 260, 870, 360, yellow), 150) << "the crate's yellow quarters";
}

// Light words straight on the world get a soft dark shadow below and to the right, so they
// read on a light wall as on a dark one; words on a panel, and dark words, get none.
TEST_F(Screenshot, LightTextOnTheWorldHasAShadowAndTextOnAPanelHasNone) {
    const fs::path dir = scratchDir("textshadow");
    fs::remove_all(dir / "data");
    fs::copy(TD_DESKTOP_TEST_DATA, dir / "data", fs::copy_options::recursive);
    fs::copy_file(fs::path(TD_TEST_DIR) / "desktop/scenes/TextShadow.scene", dir / "data/scenes/Boot.scene",
                  fs::copy_options::overwrite_existing);
    const RgbaImage img =
        screenshot(dir, " --data " + (dir / "data").string() + " --save " + (dir / "save").string() + " --fresh", 1.0);
    ASSERT_EQ(img.width, 1280);
    const auto white = [](Vec3 c) { return c.x > 245.0f && c.y > 245.0f && c.z > 245.0f; };
    // The rows of each label: the canvas is the screen's size, y up from the bottom.
    const int worldTop = 360 - 240, worldBottom = 360 - 140, panelTop = 360 + 120, panelBottom = 360 + 260;
    const int darkTop = 360 - 50, darkBottom = 360 + 50;
    EXPECT_GT(count(img, 240, worldTop, 1040, worldBottom, white), 1500) << "the light words on the world are drawn";
    // The view is 0.9 grey (230): the shadow is clearly darker, and not the dark words' colour.
    const auto shadow = [](Vec3 c) { return c.x < 200.0f && c.x > 60.0f && std::abs(c.x - c.z) < 12.0f; };
    EXPECT_GT(count(img, 240, worldTop, 1040, worldBottom, shadow), 500) << "a shadow under the light words";
    expectNear(img, 640, worldTop + 2, {230, 230, 230}, "the view above the words is untouched", 6.0f);
    // On the panel (0.3 0.3 0.35) nothing is darker than the panel itself.
    const auto belowThePanel = [](Vec3 c) { return c.x < 66.0f; };
    EXPECT_GT(count(img, 240, panelTop, 1040, panelBottom, white), 1500) << "the light words on the panel are drawn";
    EXPECT_EQ(count(img, 240, panelTop, 1040, panelBottom, belowThePanel), 0) << "no shadow on a panel";
    // Dark words on the world: their own strokes, no grey halo beside them.
    const auto grey = [](Vec3 c) { return c.x > 90.0f && c.x < 200.0f; };
    const auto darkStroke = [](Vec3 c) { return c.x < 60.0f; };
    const int strokes = count(img, 240, darkTop, 1040, darkBottom, darkStroke);
    EXPECT_GT(strokes, 1500);
    EXPECT_LT(count(img, 240, darkTop, 1040, darkBottom, grey), strokes / 2) << "only the strokes' soft edges are grey";
}

// Pinned below 1, the world is drawn smaller and stretched over the window; the interface
// over it is drawn at full size, pixel for pixel as at scale 1.
TEST_F(Screenshot, APinnedRenderScaleSoftensTheWorldAndLeavesTheInterfaceAsItIs) {
    const RgbaImage whole = take("Boot", 2.0);
    const fs::path dir = scratchDir("render-scale");
    const RgbaImage half = screenshot(dir, gameArgs(dir) + " --start Boot --render-scale 0.5", 2.0);
    ASSERT_EQ(half.width, 1280);
    ASSERT_EQ(half.height, 720);
    const auto differing = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += glm::length(pixel(whole, x, y) - pixel(half, x, y)) > 0.0f;
        return n;
    };
    EXPECT_EQ(differing(184, 582, 600, 656), 0) << "the dialogue box's two lines of text";
    EXPECT_EQ(differing(1190, 30, 1250, 90), 0) << "the pause button";
    EXPECT_GT(differing(700, 250, 870, 420), 2000) << "the walker and the crate, drawn at half the size";
    // Still the same world: the walker's shirt and the crate's quarters where they were.
    const auto red = [](Vec3 c) { return c.x > 120.0f && c.x > 2.0f * c.y && c.x > 2.0f * c.z; };
    const auto blue = [](Vec3 c) { return c.z > 120.0f && c.z > c.x + 60.0f; };
    EXPECT_GT(count(half, 700, 250, 830, 420, red), 300) << "the walker";
    EXPECT_GT(count(half, 770, 260, 870, 360, blue), 150) << "the crate's blue quarters";
    expectNear(half, 640, 100, {0.55f * 255, 0.72f * 255, 0.86f * 255}, "the camera's background above the walls");
}

TEST_F(Screenshot, AFullScreenAdCountsDownThenOffersItsCloseButton) {
    const RgbaImage counting = take("MainMenu", 2.0);
    const RgbaImage closable = take("MainMenu", 6.0);
    ASSERT_FALSE(counting.empty());
    ASSERT_FALSE(closable.empty());
    // The ad covers the whole screen with its orange-to-pink gradient.
    EXPECT_GT(pixel(counting, 640, 20).x, 230.0f);
    EXPECT_GT(pixel(counting, 640, 20).x, pixel(counting, 640, 20).z + 100.0f);
    // While counting the round badge shows a white digit; once done it shows a white cross,
    // whose centre is white where the digit's centre is dark.
    const auto white = [](Vec3 c) { return c.x > 230.0f && c.y > 230.0f && c.z > 230.0f; };
    EXPECT_GT(count(counting, 1220, 28, 1252, 60, white), 30) << "the countdown digit";
    EXPECT_TRUE(white(pixel(closable, 1236, 44))) << "the centre of the close cross";
    // The toast sits at the bottom, dark with light text.
    EXPECT_LT(pixel(closable, 340, 664).x, 80.0f) << "the toast's dark body";
    EXPECT_GT(count(closable, 520, 650, 760, 680, white), 100) << "the toast's text";
}

// The shipped menu's "watch a video" lock, played by a script: the network's rewarded ad
// covers the window with its countdown beside a dimmed close cross, then says the reward is
// earned; the scripted run closes it a second after its countdown, with the reward, and the
// menu comes back. --at counts the window's time, the ad's included; 15 frames a second
// keep three runs of the shipped scene short under a software renderer.
TEST_F(Screenshot, TheNetworksRewardedAdCountsDownOffersItsCloseAndAScriptedRunClosesIt) {
    const fs::path dir = scratchDir("rewarded");
    {
        // English on the first-run language panel, which covers the menu; the ad shows at about 3.5 s.
        std::ofstream(dir / "watch.txt") << "1 tap languageBtn[1]\n2 tap playBtn\n+1.5 tap watchVideo[3]\n";
    }
    auto shipped = [&](const std::string& name) {
        return std::string(" --data ") + TD_SOURCE_DATA_DIR + " --save " + (dir / name).string() +
               " --fresh --fps 15 --start MainMenu --script " + (dir / "watch.txt").string() + " --trace " +
               (dir / (name + ".jsonl")).string();
    };
    const RgbaImage counting = screenshot(dir, shipped("counting"), 4.5);
    const RgbaImage earned = screenshot(dir, shipped("earned"), 6.0);
    const RgbaImage after = screenshot(dir, shipped("after"), 8.0);
    ASSERT_FALSE(counting.empty());
    ASSERT_FALSE(earned.empty());
    ASSERT_FALSE(after.empty());
    const auto blue = [](Vec3 c) { return c.z > 200.0f && c.z > c.x + 80.0f; };
    EXPECT_TRUE(blue(pixel(counting, 640, 20))) << "the rewarded ad's blue gradient";
    EXPECT_TRUE(blue(pixel(earned, 640, 20))) << "still there after its countdown, waiting for the close tap";
    EXPECT_FALSE(blue(pixel(after, 640, 20))) << "closed: the menu is back";
    const auto white = [](Vec3 c) { return c.x > 230.0f && c.y > 230.0f && c.z > 230.0f; };
    const Vec3 dimmed = pixel(counting, 1236, 44);
    EXPECT_TRUE(dimmed.x > 100.0f && dimmed.x < 220.0f)
        << "the close cross is dimmed while closing forfeits the reward: " << dimmed.x;
    EXPECT_TRUE(white(pixel(earned, 1236, 44))) << "the close cross, full white once the reward is earned";
    EXPECT_GT(count(counting, 990, 30, 1190, 60, white), 60) << "\"Reward in 2 s\" beside the cross";
    EXPECT_GT(count(earned, 990, 30, 1190, 60, white), 60) << "\"Reward earned\" beside the cross";

    std::ifstream trace(dir / "after.jsonl");
    std::stringstream lines;
    lines << trace.rdbuf();
    const std::string text = lines.str();
    EXPECT_NE(text.find(R"x("op":"cover","format":"rewarded","detail":"closed after 3 s (scripted run)")x"),
              std::string::npos);
    EXPECT_NE(text.find(R"("op":"receivedReward","format":"rewarded")"), std::string::npos);
}

TEST_F(Screenshot, BannerAtTheTopAndMediumRectangleInTheMiddle) {
    const RgbaImage img = take("GamePlay", 1.0);
    ASSERT_FALSE(img.empty());
    expectNear(img, 100, 600, {0.3f * 255, 0.3f * 255, 0.35f * 255}, "the camera's background");
    expectNear(img, 300, 45, {0.3f * 255, 0.6f * 255, 0.95f * 255}, "the banner's blue icon square", 16.0f);
    expectNear(img, 800, 45, {0.97f * 255, 0.97f * 255, 0.98f * 255}, "the banner's white strip", 8.0f);
    expectNear(img, 100, 45, {0.3f * 255, 0.3f * 255, 0.35f * 255}, "beside the centred banner");
    expectNear(img, 640, 300, {255, 255, 255}, "the medium rectangle's picture", 8.0f);
}

}  // namespace
}  // namespace td::test

namespace td::test {
namespace {

// The window remembers its windowed size and place, full screen and the text size in the save
// directory: a run opens as the last one closed, a full-screen run keeps the windowed size for
// later, and a screenshot run (the game as shipped) leaves the file alone.
TEST(DesktopWindow, RemembersItsSizePlaceFullScreenAndTextSizeInTheSaveDirectory) {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed: no display to test the window on";
    const fs::path dir = scratchDir("remembered");
    const fs::path file = dir / "window.json";
    const auto run = [&](const std::string& extra) {
        const ShellRun r = runShell(onVirtualScreen() + TD_BINARY + " --data " + TD_DESKTOP_TEST_DATA + " --save " +
                                    dir.string() + " --start MainMenu " + extra);
        EXPECT_EQ(r.status, 0) << r.output;
        return r.output;
    };
    const auto saved = [&] {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string warning;
        const WindowSettings s = parseWindowSettings(text.str(), warning);
        EXPECT_EQ(warning, "") << text.str();
        return s;
    };
    struct Case {
        const char* before;
        bool fullscreen;
    };
    for (const Case& c :
         {Case{R"({"width":1000,"height":600,"x":30,"y":40,"textScale":1.25})", false},
          Case{R"({"width":1000,"height":600,"x":30,"y":40,"fullscreen":true,"textScale":1.25})", true}}) {
        std::ofstream(file) << c.before;
        run("--seconds 1");
        const WindowSettings after = saved();
        EXPECT_EQ(after.width, 1000) << c.before;
        EXPECT_EQ(after.height, 600) << c.before;
        EXPECT_EQ(after.x, 30) << c.before;
        EXPECT_EQ(after.y, 40) << c.before;
        EXPECT_EQ(after.fullscreen, c.fullscreen) << c.before;
        EXPECT_FLOAT_EQ(after.textScale, 1.25f) << c.before;
    }
    const std::string faulty = R"({"width":"wide","textScale":1.25})";
    std::ofstream(file) << faulty;
    EXPECT_NE(run("--seconds 1").find("window.json: 'width' is \"wide\""), std::string::npos)
        << "a faulty value is named";
    EXPECT_EQ(saved().width, 1208)
        << "and replaced by the default, 1280 x 720 fitted below a title bar on this 1280 x 720 screen";

    std::ofstream(file) << faulty;
    run("--screenshot " + (dir / "shot.png").string() + " --at 0.5");
    std::ifstream in(file);
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, faulty) << "a screenshot run neither reads nor writes the file";
}

}  // namespace
}  // namespace td::test

namespace td::test {
namespace {

WindowSettings savedWindow(const fs::path& dir) {
    std::ifstream in(dir / "window.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string warning;
    const WindowSettings s = parseWindowSettings(text.str(), warning);
    EXPECT_EQ(warning, "") << text.str();
    return s;
}

std::string windowRun(const fs::path& dir, const std::string& screen, const std::string& extra) {
    return std::string("SDL_AUDIODRIVER=dummy ") + TD_XVFB_SCREEN + " " + screen + " " + TD_BINARY + " --data " +
           TD_DESKTOP_TEST_DATA + " --save " + dir.string() + " --start MainMenu " + extra;
}

// A first start fits the window to its screen; from then on each run opens where the last one
// closed, run after run, and a remembered size larger than the screen is made to fit it.
TEST(DesktopWindow, AFirstStartFitsTheScreenAndThePlaceRoundTripsRunAfterRun) {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed: no display to test the window on";
    const fs::path dir = scratchDir("roundtrip");
    fs::remove(dir / "window.json");
    ShellRun r = runShell(windowRun(dir, "1024x600x24", "--seconds 0.5"));
    ASSERT_EQ(r.status, 0) << r.output;
    const WindowSettings first = savedWindow(dir);
    EXPECT_EQ(first.width, 768) << "three quarters of the screen's width";
    EXPECT_EQ(first.height, 432);
    ASSERT_TRUE(first.x && first.y);
    EXPECT_EQ(*first.x, (1024 - 768) / 2) << "centred";
    EXPECT_EQ(*first.y, (600 - 432) / 2);
    for (int run = 1; run <= 3; ++run) {
        r = runShell(windowRun(dir, "1024x600x24", "--seconds 0.5"));
        ASSERT_EQ(r.status, 0) << r.output;
        const WindowSettings again = savedWindow(dir);
        EXPECT_EQ(again.x, first.x) << "run " << run;
        EXPECT_EQ(again.y, first.y) << "run " << run;
        EXPECT_EQ(again.width, first.width) << "run " << run;
        EXPECT_EQ(again.height, first.height) << "run " << run;
    }
    std::ofstream(dir / "window.json") << R"({"width":1920,"height":1080,"x":0,"y":0})";
    r = runShell(windowRun(dir, "1024x600x24", "--seconds 0.5"));
    ASSERT_EQ(r.status, 0) << r.output;
    const WindowSettings fitted = savedWindow(dir);
    EXPECT_LE(fitted.width, 1024);
    EXPECT_LE(fitted.height, 600);
    EXPECT_NEAR(static_cast<double>(fitted.width) / fitted.height, 16.0 / 9.0, 0.01) << "the same shape";
}

// F11 on a screen without a window manager: the window itself covers the screen, so the top
// right corner drawn (where an ad's close button sits) is on it; F11 again gives the window
// back its size and place.
TEST(DesktopWindow, FullScreenWithoutAWindowManagerCoversTheScreenAndComesBack) {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed: no display to test the window on";
    if (runShell("command -v xdotool").status != 0) GTEST_SKIP() << "xdotool is not installed (scripts/setup.sh)";
    const fs::path dir = scratchDir("fullscreen");
    std::ofstream(dir / "window.json") << R"({"width":1000,"height":600,"x":100,"y":100})";
    const std::string game = std::string(TD_BINARY) + " --data " + TD_DESKTOP_TEST_DATA + " --save " + dir.string() +
                             " --start MainMenu --seconds 4";
    const fs::path script = dir / "press-f11.sh";
    std::ofstream(script) << game << " & game=$!\n"
                          << "sleep 1.2; w=$(xdotool search --sync --name 'Twenty Days' | head -1)\n"
                          << "xdotool key --window $w F11; sleep 0.8; echo full; xdotool getwindowgeometry $w\n"
                          << "xdotool key --window $w F11; sleep 0.8; echo back; xdotool getwindowgeometry $w\n"
                          << "wait $game\n";
    const ShellRun r =
        runShell(std::string("SDL_AUDIODRIVER=dummy ") + TD_XVFB_SCREEN + " 1280x720x24 sh " + script.string());
    ASSERT_EQ(r.status, 0) << r.output;
    const auto full = r.output.find("full"), back = r.output.find("back");
    ASSERT_TRUE(full != std::string::npos && back != std::string::npos) << r.output;
    const std::string inFull = r.output.substr(full, back - full), after = r.output.substr(back);
    EXPECT_NE(inFull.find("Position: 0,0"), std::string::npos) << inFull;
    EXPECT_NE(inFull.find("Geometry: 1280x720"), std::string::npos) << inFull;
    EXPECT_NE(after.find("Position: 100,100"), std::string::npos) << after;
    EXPECT_NE(after.find("Geometry: 1000x600"), std::string::npos) << after;
    const WindowSettings saved = savedWindow(dir);
    EXPECT_FALSE(saved.fullscreen);
    EXPECT_EQ(saved.x, 100);
    EXPECT_EQ(saved.y, 100);
    EXPECT_EQ(saved.width, 1000);
}

}  // namespace
}  // namespace td::test
