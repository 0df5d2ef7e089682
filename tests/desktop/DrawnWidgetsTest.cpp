// What counts as two widgets covering each other: small canvases, each with the pairs the
// layout check must name (and only those).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "app/desktop/DrawnWidgets.h"
#include "app/desktop/FontAtlas.h"
#include "app/desktop/NamePlate.h"
#include "app/desktop/TextRenderer.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "support/DayScript.h"
#include "support/DayWorld.h"
#include "support/World.h"

namespace td::test {
namespace {

// The middle of this screen, 640 by 360, is where the centred label is expected below.
constexpr Vec2 kScreen{1280.0f, 720.0f};

// Both anchors sit at the parent's middle, so the offsets in rect are distances from there: -200
// to 20 is a widget 220 wide. Children are written inside the object's braces and so are placed
// against this widget, not the canvas.
std::string widget(const std::string& name, const std::string& rect, const std::string& look,
                   const std::string& children = "") {
    return "object " + name + " {\n comp Rect { anchorMin 0.5 0.5; anchorMax 0.5 0.5; " + rect + " }\n " + look + "\n" +
           children + "}\n";
}
const std::string kPlate = "comp Image { color 0.2 0.4 0.8 1 }";
const std::string kLabel = "comp Text { text \"Label\"; fontSize 24; placeholder true }";

// The name also becomes the test's name, so it must be unique and made of letters and digits. Each
// pair has an order: the widget drawn first, then the one on top.
struct Case {
    const char* name;
    std::string canvas;                                   // the canvas's children
    std::set<std::pair<std::string, std::string>> pairs;  // (under, over) by object name
};

// Overlapping siblings share x 0 to 20, while touching ones share only the edge at 0 and make no
// pair. A plate may carry a label or a whole widget, but the badge reaches to 140 over a plate
// ending at 100 and is named. A shade over the whole canvas at alpha 0.7 takes the hud out of the
// check; a veil at 0.2 does not. The locked tile's shade is darker still, yet covers just its
// tile, so number and lock remain a pair.
const std::vector<Case>& cases() {
    static const std::vector<Case> list{
        {"siblingsThatOverlap",
         widget("left", "offsetMin -200 -40; offsetMax 20 40", kPlate) +
             widget("right", "offsetMin 0 -40; offsetMax 200 40", kPlate),
         {{"left", "right"}}},
        {"siblingsThatTouch",
         widget("left", "offsetMin -200 -40; offsetMax 0 40", kPlate) +
             widget("right", "offsetMin 0 -40; offsetMax 200 40", kPlate),
         {}},
        {"aLabelOnItsOwnButton",
         widget("button", "offsetMin -100 -40; offsetMax 100 40", kPlate,
                widget("label", "offsetMin -90 -30; offsetMax 90 30", kLabel)),
         {}},
        {"aLabelSetOnAPlateDrawnBeforeIt",
         widget("plate", "offsetMin -300 -100; offsetMax 300 100", kPlate) +
             widget("label", "offsetMin -100 -20; offsetMax 100 20", kLabel),
         {}},
        {"aPlateDrawnOverALabel",
         widget("label", "offsetMin -100 -20; offsetMax 100 20", kLabel) +
             widget("plate", "offsetMin -300 -100; offsetMax 300 100", kPlate),
         {{"label", "plate"}}},
        {"aPictureReachingOutOfThePlateItStandsOn",
         widget("plate", "offsetMin -300 -100; offsetMax 300 100", kPlate) +
             widget("badge", "offsetMin -40 60; offsetMax 40 140", kPlate),
         {{"plate", "badge"}}},
        {"whatLiesUnderAModalShade",
         widget("hud", "offsetMin -100 -40; offsetMax 100 40", kPlate) +
             "object shade { comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 0 0; offsetMax 0 0 }\n comp Image { "
             "color 0 0 0 0.7 }\n" +
             widget("dialog", "offsetMin -200 -100; offsetMax 200 100", kPlate) + "}\n",
         {}},
        {"whatLiesUnderAFaintVeilOfTheScreen",
         widget("hud", "offsetMin -100 -40; offsetMax 100 40", kPlate) +
             "object veil { comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 0 0; offsetMax 0 0 }\n comp Image { "
             "color 0 0 0 0.2 }\n" +
             widget("dialog", "offsetMin -200 -100; offsetMax 200 100", kPlate) + "}\n",
         {{"hud", "dialog"}}},
        {"aLockedTilesShadeAndTheIconOnIt",
         widget("tile", "offsetMin -85 -54; offsetMax 85 54", kPlate,
                widget("number", "offsetMin -85 -20; offsetMax 85 20", kLabel) +
                    "object shade { comp Rect { anchorMin 0 0; anchorMax 1 1; offsetMin 0 0; offsetMax 0 0 }\n comp "
                    "Image { color 0 0 0 0.8 }\n" +
                    widget("lock", "offsetMin -15 -15; offsetMax 15 15", kPlate) + "}\n"),
         {{"number", "lock"}}},
    };
    return list;
}

// The parameter is an index into cases().
class DrawnWidgetsOverlap : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DrawnWidgetsOverlap, NamesExactlyThePairsThatCoverEachOther) {
    FontAtlas fonts;
    std::string report;
    // Text widgets are measured with real glyphs, so without a font face the test stops here with
    // the report of the search.
    ASSERT_TRUE(fonts.findFaces(report)) << report;
    TextRenderer text(fonts);
    const Case& c = cases()[GetParam()];
    World w;
    w.load("object canvas {\n comp Canvas { }\n" + c.canvas + "}\n");
    w.frames(1);
    const std::vector<DrawnWidget> drawn = drawnWidgets(w.engine, kScreen, text);
    // Guards the cases that expect no pair, which would otherwise pass with nothing drawn at all.
    EXPECT_GE(drawn.size(), 2u);
    // Comparing whole sets fails on an extra pair as well as on a missing one, and pairs reported
    // twice count once.
    std::set<std::pair<std::string, std::string>> found;
    for (const WidgetOverlap& o : widgetOverlaps(drawn, kScreen))
        found.insert({o.under.object->name(), o.over.object->name()});
    EXPECT_EQ(found, c.pairs);
}

// Makes one test for each entry of cases(), so a new layout needs only a new entry there.
INSTANTIATE_TEST_SUITE_P(Layouts, DrawnWidgetsOverlap, ::testing::Range<std::size_t>(0, cases().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(cases()[info.param].name);
                         });

TEST(DrawnWidgets, ATextCoversItsLinesNotItsWholeBox) {
    FontAtlas fonts;
    std::string report;
    ASSERT_TRUE(fonts.findFaces(report)) << report;
    TextRenderer text(fonts);
    World w;
    w.load("object canvas {\n comp Canvas { }\n" +
           widget("label", "offsetMin -400 -100; offsetMax 400 100",
                  "comp Text { text \"Hi\"; fontSize 30; placeholder true }") +
           "}\n");
    w.frames(1);
    const std::vector<DrawnWidget> drawn = drawnWidgets(w.engine, kScreen, text);
    ASSERT_EQ(drawn.size(), 1u);
    // The label's box is 800 wide, so a width under 100 shows that the rectangle follows the
    // letters. The lower bound rules out an empty one.
    const PixelRect r = drawn[0].rect;
    EXPECT_TRUE(drawn[0].isText);
    EXPECT_LT(r.size().x, 100.0f) << "two letters, centred";
    EXPECT_GT(r.size().x, 10.0f);
    EXPECT_NEAR(r.center().x, 640.0f, 2.0f);
    EXPECT_NEAR(r.center().y, 360.0f, 2.0f);
}

// Day 1's opening: the designer and the boss stand side by side and take turns; the name plate
// on the box stands under whoever speaks, not at the box's left under the boss.
TEST(NamePlates, DayOnesPlateStandsUnderWhoeverSpeaks) {
    FontAtlas fonts;
    std::string report;
    ASSERT_TRUE(fonts.findFaces(report)) << report;
    TextRenderer text(fonts);
    DayWorld w;
    w.startDay();
    const Vec2 screen = kScreen;
    // Screen x of a point one unit above the figure's position. A lambda that returns a value
    // can't use ASSERT_TRUE, so a failed projection is recorded and 0 returned.
    auto xOf = [&](const char* who) {
        Vec2 at{0.0f};
        EXPECT_TRUE(w.engine.mainCamera()->worldToScreenPoint(
            w.obj(who).transform().position() + Vec3{0.0f, 1.0f, 0.0f}, screen, at));
        return at.x;
    };
    // Both turns are checked in one running world, so the order matters: the boss is awaited from
    // where the designer's turn was left.
    for (const auto& [speaker, other, name] :
         {std::tuple{"designer", "boss", "Designer"}, {"boss", "designer", "Boss"}}) {
        SCOPED_TRACE(speaker);
        GameObject& box = w.obj("talkDialog");
        // Waits at most 1800 frames for the speaker; the assertion after it turns a wait that ran
        // out into a failure.
        for (int i = 0; i < 60 * 30 && speakerOf(box) != name; ++i) w.frames(1);
        ASSERT_EQ(speakerOf(box), name);
        w.frames(30);
        const PixelRect r{w.engine.ui().screenRect(box, screen).min, w.engine.ui().screenRect(box, screen).max};
        // speakerScreenX supplies the x to stand under, and namePlate lays the plate out against
        // the box's rectangle.
        const NamePlateLook look = namePlate(r, 1.0f, 1.0f, text, name, speakerScreenX(w.engine, box, screen));
        const float plate = look.plate.center().x;
        // Compares distances instead of asking for an exact centre, as the plate must also stay
        // inside the box, which the last two checks require.
        EXPECT_LT(std::abs(plate - xOf(speaker)), std::abs(plate - xOf(other)))
            << "the plate at " << plate << " labels " << other << " at " << xOf(other) << ", not " << speaker << " at "
            << xOf(speaker);
        EXPECT_GE(look.plate.min.x, r.min.x) << "within the box";
        EXPECT_LE(look.plate.max.x, r.max.x);
    }
}

// Day 8's newcomers introduce themselves before the seated boss: each box names its figure, and
// the plate stands under the newcomer, not at the box's left under the boss.
TEST(NamePlates, DayEightsNewcomerIsLabelledNotTheBoss) {
    FontAtlas fonts;
    std::string report;
    ASSERT_TRUE(fonts.findFaces(report)) << report;
    TextRenderer text(fonts);
    // Days count from zero here, so 7 is day 8.
    DayWorld w(7);
    w.startDay();
    // runUntilStep gives a negative number when the step isn't reached. The order is needed: the
    // zone is entered once the level's control is active, and only then is the first candidate
    // awaited.
    ASSERT_GE(w.runUntilStep("Level8ConrolActive"), 0.0);
    enterZone(w, "devbosslvl8");
    ASSERT_GE(w.runUntilStep("FirstCandidateIn"), 0.0);
    // Stops as soon as the box is live, or after 1200 frames, in which case the assertion on the
    // box below fails.
    for (int i = 0; i < 60 * 20 && !w.live("firstIntro"); ++i) w.frames(1);
    w.frames(30);
    GameObject& box = w.obj("firstIntro");
    ASSERT_TRUE(box.live());
    Vec2 jack{0.0f};
    ASSERT_TRUE(w.engine.mainCamera()->worldToScreenPoint(
        w.obj("introcandid1").transform().position() + Vec3{0.0f, 1.0f, 0.0f}, kScreen, jack));
    const PixelRect r{w.engine.ui().screenRect(box, kScreen).min, w.engine.ui().screenRect(box, kScreen).max};
    const NamePlateLook look = namePlate(r, 1.0f, 1.0f, text, "Jack", speakerScreenX(w.engine, box, kScreen));
    // Stricter than the day 1 test: the plate's middle must be within 2 pixels of the newcomer's
    // own x.
    EXPECT_NEAR(look.plate.center().x, jack.x, 2.0f) << "centred under Jack";
}

}  // namespace
}  // namespace td::test
