// No text or control covers another on the screens a player meets, in every language, on a
// 16:9 screen, a phone's 20:9, a narrow 4:3 window and a square one. The rectangles are what
// the renderer would draw (images as laid out, texts as their lines fall with the system's fonts), taken
// from the real scenes played headless, with the ad overlay's banner and medium rectangle where
// the network put them.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/desktop/AdLayout.h"
#include "app/desktop/AdServiceFeed.h"
#include "app/desktop/DrawnWidgets.h"
#include "app/desktop/FontAtlas.h"
#include "app/desktop/TextRenderer.h"
#include "flow/GameRun.h"
#include "platform/GameObject.h"

namespace td::test {
namespace {

constexpr int kLanguages = 10;
constexpr Vec2 kScreens[] = {{1280.0f, 720.0f}, {1600.0f, 720.0f}, {960.0f, 720.0f}, {720.0f, 720.0f}};

// Runs frames until the object is live (false when it never became live in `seconds`).
bool runUntilLive(GameRun& run, const std::string& name, double seconds) {
    for (double waited = 0.0; waited < seconds; waited += 0.1) {
        if (GameObject* o = run.engine().find(name); o && o->live()) return true;
        run.run(0.1);
    }
    GameObject* o = run.engine().find(name);
    return o && o->live();
}

struct Screen {
    std::string name;
    std::vector<std::string> args;
    // Brings the run to the screen in the given language; false (with a failure) when it cannot.
    std::function<bool(GameRun&, int language)> reach;
};

bool tapped(GameRun& run, const std::string& button) {
    const bool ok = run.tap(button);
    EXPECT_TRUE(ok) << "no live button " << button;
    return ok;
}

// Each day the moment the player first walks, with what the day shows then (its task or start
// panel, the objective line, the aim cross in the middle of the screen), half a second on.
// `first`: a button the day waits for before the player walks (day 3's instruction panel).
Screen firstWalk(int day, std::string first = {}) {
    return {"firstWalkDay" + std::to_string(day),
            {"--start", "GamePlay", "--day", std::to_string(day)},
            [first](GameRun& run, int) {
                if (!first.empty() && (!runUntilLive(run, first, 15.0) || !tapped(run, first))) return false;
                if (!runUntilLive(run, "aim", 60.0)) return false;
                run.run(0.5);
                return true;
            }};
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> list{
        {"boot", {}, [](GameRun& run, int) { return runUntilLive(run, "tapToContinueBtn", 15.0); }},
        {"languagePanel",
         {"--start", "MainMenu"},
         [](GameRun& run, int) { return runUntilLive(run, "oneTimeLanguage", 3.0); }},
        {"menu",
         {"--start", "MainMenu"},
         [](GameRun& run, int language) {
             if (!runUntilLive(run, "oneTimeLanguage", 3.0) ||
                 !tapped(run, "languageBtn[" + std::to_string(language) + "]"))
                 return false;
             run.run(1.0);
             return true;
         }},
        {"dayTiles",
         {"--start", "MainMenu"},
         [](GameRun& run, int) {
             if (!runUntilLive(run, "oneTimeLanguage", 3.0)) return false;
             run.tap("languageBtn[1]");  // closes the panel; the language is the saved one again below
             run.run(1.0);
             if (!tapped(run, "playBtn")) return false;
             return runUntilLive(run, "levelSelection", 3.0);
         }},
        {"loading",
         {"--start", "MainMenu"},
         [](GameRun& run, int) {
             if (!runUntilLive(run, "oneTimeLanguage", 3.0)) return false;
             run.tap("languageBtn[1]");
             run.run(1.0);
             if (!tapped(run, "playBtn") || !runUntilLive(run, "levelSelection", 3.0)) return false;
             run.run(0.5);
             if (!tapped(run, "day1")) return false;
             return runUntilLive(run, "tapToContinueBtn", 15.0);
         }},
        {"dialogue",
         {"--start", "GamePlay", "--day", "1"},
         [](GameRun& run, int) { return runUntilLive(run, "talkDialog", 10.0); }},
        {"walking",
         {"--start", "GamePlay", "--day", "1"},
         [](GameRun& run, int) {
             if (!runUntilLive(run, "skipBtn", 10.0) || !tapped(run, "skipBtn") ||
                 !runUntilLive(run, "congratsBtn", 5.0) || !tapped(run, "congratsBtn"))
                 return false;
             return runUntilLive(run, "joystick", 5.0);
         }},
        {"pause",
         {"--start", "GamePlay", "--day", "1"},
         [](GameRun& run, int) {
             if (!runUntilLive(run, "pauseBtn", 5.0) || !tapped(run, "pauseBtn")) return false;
             run.run(3.0);  // the interstitial the pause brings, then the menu and its rectangle
             return runUntilLive(run, "pausepanel", 1.0);
         }},
        {"adBreak",
         {"--start", "GamePlay", "--day", "2", "--bot"},
         [](GameRun& run, int) { return runUntilLive(run, "adbreak", 400.0); }},
        // The pause menu over a day's title (paused while the title shows): the title stays
        // under the menu's shade.
        {"pauseOverTitle",
         {"--start", "GamePlay", "--day", "5"},
         [](GameRun& run, int) {
             if (!runUntilLive(run, "day5start", 5.0) || !runUntilLive(run, "pauseBtn", 5.0) ||
                 !tapped(run, "pauseBtn"))
                 return false;
             run.run(3.0);
             return runUntilLive(run, "pausepanel", 1.0) && runUntilLive(run, "day5start", 0.1);
         }},
        // The ad-break notice while a day's task panel is still open (day 20's, never closed).
        {"adBreakOverPanel",
         {"--start", "GamePlay", "--day", "20"},
         [](GameRun& run, int) {
             return runUntilLive(run, "lvl20startInstruction", 10.0) && runUntilLive(run, "adbreak", 60.0) &&
                    runUntilLive(run, "lvl20startInstruction", 0.1);
         }},
        // The ad-break notice beside day 1's skip button.
        {"adBreakBesideSkip",
         {"--start", "GamePlay", "--day", "1"},
         [](GameRun& run, int) { return runUntilLive(run, "adbreak", 60.0) && runUntilLive(run, "skipBtn", 0.1); }},
        firstWalk(3, "hrStartBtn"),
        firstWalk(4),
        firstWalk(5),
        firstWalk(6),
        firstWalk(7),
        firstWalk(8),
        firstWalk(9),
        firstWalk(12),
        firstWalk(13),
        firstWalk(16),
        firstWalk(17),
        firstWalk(18),
        firstWalk(20),
        // The start panels of the office days under the top banner, the aim cross live beside
        // them where the player already walks.
        {"startPanelDay12",
         {"--start", "GamePlay", "--day", "12"},
         [](GameRun& run, int) { return runUntilLive(run, "startPanellvl12", 10.0) && runUntilLive(run, "aim", 1.0); }},
        {"startPanelDay15",
         {"--start", "GamePlay", "--day", "15"},
         [](GameRun& run, int) { return runUntilLive(run, "startPanellvl15", 10.0); }},
        {"startPanelDay16",
         {"--start", "GamePlay", "--day", "16"},
         [](GameRun& run, int) {
             return runUntilLive(run, "lvl16startInstruction", 10.0) && runUntilLive(run, "aim", 1.0);
         }},
        {"startPanelDay17",
         {"--start", "GamePlay", "--day", "17"},
         [](GameRun& run, int) {
             return runUntilLive(run, "lvl17startInstruction", 10.0) && runUntilLive(run, "aim", 1.0);
         }},
        {"startPanelDay5",
         {"--start", "GamePlay", "--day", "5"},
         [](GameRun& run, int) {
             return runUntilLive(run, "lvl5startInstruction", 10.0) && runUntilLive(run, "aim", 1.0);
         }},
        {"levelComplete",
         {"--start", "GamePlay", "--day", "1", "--bot"},
         [](GameRun& run, int) {
             if (!runUntilLive(run, "LevelComplete", 400.0)) return false;
             run.run(0.5);
             return true;
         }},
    };
    return list;
}

std::string nameOf(const DrawnWidget& w) { return w.object ? w.object->path() : "the ad overlay"; }

std::string describe(const PixelRect& r) {
    std::ostringstream s;
    s << "[" << r.min.x << "," << r.min.y << " - " << r.max.x << "," << r.max.y << "]";
    return s.str();
}

// The ad overlay's pieces, drawn over every canvas.
void addAds(GameRun& run, Vec2 screen, std::vector<DrawnWidget>& widgets) {
    AdOverlay ads;
    AdServiceFeed(run.runner()).update(ads);
    const AdLayout l = adLayout(ads, screen);
    if (ads.bannerVisible) widgets.push_back({nullptr, {l.bannerMin, l.bannerMax}, false});
    if (ads.mrecVisible) widgets.push_back({nullptr, {l.mrecMin, l.mrecMax}, false});
}

class LayoutOverlap : public ::testing::TestWithParam<std::size_t> {
protected:
    static void SetUpTestSuite() {
        atlas_ = new FontAtlas();
        std::string report;
        fontsFound_ = atlas_->findFaces(report);
        fontReport_ = report;
    }
    static void TearDownTestSuite() {
        delete atlas_;
        atlas_ = nullptr;
    }
    static FontAtlas* atlas_;
    static bool fontsFound_;
    static std::string fontReport_;
};
FontAtlas* LayoutOverlap::atlas_ = nullptr;
bool LayoutOverlap::fontsFound_ = false;
std::string LayoutOverlap::fontReport_;

TEST_P(LayoutOverlap, NoTwoWidgetsCoverEachOther) {
    ASSERT_TRUE(fontsFound_) << fontReport_;
    TextRenderer text(*atlas_);
    const Screen& screen = screens()[GetParam()];
    for (int language = 0; language < kLanguages; ++language) {
        std::vector<std::string> args = screen.args;
        args.insert(args.end(), {"--pref", "languageset=" + std::to_string(language), "--seed", "7"});
        GameRun run(args);
        ASSERT_TRUE(run.ok());
        ASSERT_TRUE(screen.reach(run, language)) << screen.name << " not reached in language " << language;
        for (Vec2 size : kScreens) {
            run.engine().input().screenSize = size;
            std::vector<DrawnWidget> widgets = drawnWidgets(run.engine(), size, text);
            addAds(run, size, widgets);
            EXPECT_GT(widgets.size(), 2u) << screen.name;
            for (const WidgetOverlap& o : widgetOverlaps(widgets, size))
                ADD_FAILURE() << screen.name << ", language " << language << ", " << size.x << "x" << size.y << ": "
                              << nameOf(o.over) << " " << describe(o.over.rect) << " covers " << nameOf(o.under) << " "
                              << describe(o.under.rect);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutOverlap, ::testing::Range<std::size_t>(0, screens().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return screens()[info.param].name; });

}  // namespace
}  // namespace td::test
