// Doors, the door buttons, the guide arrow, the scrolling screen, posed figures and the limp
// character, timed through the trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DirectorStandIn.h"
#include "game/world/RagDoll.h"
#include "game/world/doorButtons.h"
#include "game/world/mousetoscreen.h"
#include "game/world/poses.h"
#include "platform/Animator.h"
#include "platform/Material.h"
#include "platform/Ui.h"
#include "support/World.h"

namespace td::test {
namespace {

// Flattens one object's animator trace into text in the order it happened: a "play" event becomes
// "play Open", and any other event becomes name=value, such as "dooropen=true". Nothing is cleared
// between calls, so the list covers the whole test so far, and callers compare it with everything
// expected since the scene was loaded.
std::vector<std::string> animOps(const World& w, const std::string& obj) {
    std::vector<std::string> out;
    for (const auto& e : w.events("anim", obj))
        out.push_back(e.get("op") == "play" ? "play " + e.get("name") : e.get("name") + "=" + e.get("value"));
    return out;
}

// Counts the log lines whose text matches exactly; each comparison adds 0 or 1.
int logCount(const World& w, const std::string& text) {
    int n = 0;
    for (const auto& e : w.events("log")) n += e.get("text") == text;
    return n;
}

// --- automatic doors ----------------------------------------------------------------------

struct DoorCase {
    // Does double duty: it becomes the test's name suffix through kDoorName, and load() compares
    // it with "doorOpenboss" to choose which animator to watch.
    const char* name;
    const char* zoneComp;  // the zone's controller with its fields
    // The animator operations expected for one opening and one closing, in trace order. The tests
    // compare order as well as content.
    std::vector<std::string> open, close;
};

const std::vector<std::string> kFlagsOpen{"dooropen=true", "doorclose=false"};
const std::vector<std::string> kFlagsClose{"dooropen=false", "doorclose=true"};

class Doors : public ::testing::TestWithParam<DoorCase> {
protected:
    void SetUp() override { load(GetParam().zoneComp); }
    void load(const std::string& zoneComp) {
        w.load(std::string("object Director { comp DirectorStandIn { } }\n"
                           "object door { comp Animator { rig door } }\n"
                           "object frame { comp Animator { rig door }\n"
                           "  object zone { comp BoxCollider { isTrigger true; size 2 2 2 } comp ") +
               zoneComp +
               " } }\n"
               "object cand1 { tag candidate; pos 0 0 -20; comp Body { } }\n"
               "object cand2 { tag candidate; pos 0 0 -20; comp Body { } }\n"
               "object front { tag frontman; pos 0 0 -20; comp Body { } }\n"
               "object visitor { tag Player; pos 0 0 -20; comp Body { } }\n");
        // Everyone is still outside the zone during this first frame, so a later pass() into the
        // origin counts as a fresh entry.
        w.frames(1);
        director = w.obj("Director").get<DirectorStandIn>();
        // The doorOpenboss case names its door in a field, so its operations are traced on "door".
        // The other two kinds animate "frame", the parent of the zone.
        animated = std::string(GetParam().name) == "doorOpenboss" ? "door" : "frame";
    }
    // Jumps the walker to the zone's centre or back to its parking place. The frame that follows
    // is needed for the zone to notice the change, so the effects can be checked as soon as this
    // returns.
    void pass(const std::string& who, bool in) {
        w.obj(who).transform().setPosition(in ? Vec3{0, 0, 0} : Vec3{0, 0, -20});
        w.frames(1);
    }
    World w;
    DirectorStandIn* director = nullptr;
    std::string animated;
};

TEST_P(Doors, CandidatesOpenAndCloseTheDoorAndOnlyTheFirstOpeningSounds) {
    const DoorCase& c = GetParam();
    pass("cand1", true);
    EXPECT_EQ(animOps(w, animated), c.open);
    EXPECT_EQ(director->calls, std::vector<std::string>{"DoorSound"});
    EXPECT_EQ(logCount(w, "front in"), 1);
    pass("cand1", false);
    std::vector<std::string> both = c.open;
    both.insert(both.end(), c.close.begin(), c.close.end());
    EXPECT_EQ(animOps(w, animated), both);
    EXPECT_EQ(logCount(w, "front Out"), 1);

    pass("cand2", true);
    pass("cand2", false);
    // Counts operations from both visits: the flag doors record four per visit, eight in all, and
    // doorOpenMain records two per visit, four in all.
    EXPECT_EQ(animOps(w, animated).size(), 2 * both.size()) << "the second candidate opens and closes it again";
    EXPECT_EQ(director->calls, std::vector<std::string>{"DoorSound"}) << "in silence";
}

TEST_P(Doors, AFrontmanOpensButLeavingDoesNotCloseAndOthersDoNothing) {
    const DoorCase& c = GetParam();
    pass("visitor", true);
    pass("visitor", false);
    EXPECT_TRUE(animOps(w, animated).empty());
    pass("front", true);
    pass("front", false);
    // Only the opening is listed even though the frontman has left again, so a frontman's exit
    // must add no closing operation.
    EXPECT_EQ(animOps(w, animated), c.open);
    EXPECT_EQ(logCount(w, "front in"), 1);
    EXPECT_EQ(logCount(w, "front Out"), 0);
}

// The same doors marked for the player (the boss's office door is one).
class DoorsForThePlayer : public Doors {
protected:
    // Replaces the base SetUp rather than extending it, so the scene is loaded once, with the
    // extra field. The field goes right after the first brace: "doorOpen { }" becomes "doorOpen {
    // opensForPlayer true; }". A component text without a brace would not work here.
    void SetUp() override {
        std::string zoneComp = GetParam().zoneComp;
        zoneComp.insert(zoneComp.find('{') + 1, " opensForPlayer true;");
        load(zoneComp);
    }
};

TEST_P(DoorsForThePlayer, ThePlayerOpensItAndClosesItBehindHerAsACandidateDoes) {
    const DoorCase& c = GetParam();
    pass("visitor", true);
    EXPECT_EQ(animOps(w, animated), c.open);
    EXPECT_EQ(director->calls, std::vector<std::string>{"DoorSound"});
    pass("visitor", false);
    std::vector<std::string> both = c.open;
    both.insert(both.end(), c.close.begin(), c.close.end());
    EXPECT_EQ(animOps(w, animated), both);

    pass("front", true);
    pass("front", false);
    pass("cand1", true);
    pass("cand1", false);
    // The player and the candidate each open and close the door, while the frontman only opens it.
    // That gives 2 x 4 + 2 = 10 operations for the flag doors and 2 x 2 + 1 = 5 for doorOpenMain.
    EXPECT_EQ(animOps(w, animated).size(), 2 * both.size() + c.open.size()) << "the others as on any door";
}

// Hidden while in the doorway (a seated stand-in takes her place), she has left it: the door
// closes as if she had walked out, and stays shut while she is away.
TEST_P(DoorsForThePlayer, ThePlayerHiddenInTheDoorwayClosesItBehindHer) {
    const DoorCase& c = GetParam();
    pass("visitor", true);
    // No frame runs between this call and the checks below, so the closing has to happen within
    // setActive itself and not at the next zone update.
    w.obj("visitor").setActive(false);
    std::vector<std::string> both = c.open;
    both.insert(both.end(), c.close.begin(), c.close.end());
    EXPECT_EQ(animOps(w, animated), both);
    EXPECT_EQ(logCount(w, "front Out"), 1);
    // The hidden visitor's position is still inside the zone. These frames show that standing
    // there while hidden does not open the door again.
    w.frames(30);
    EXPECT_EQ(animOps(w, animated), both) << "shut while she is away";
}

// Both door suites share this list, so a new kind of door added here is tested with and without
// opensForPlayer.
const auto kDoorKinds =
    ::testing::Values(DoorCase{"doorOpen", "doorOpen { }", kFlagsOpen, kFlagsClose},
                      DoorCase{"doorOpenboss", "doorOpenboss { door door }", kFlagsOpen, kFlagsClose},
                      DoorCase{"doorOpenMain", "doorOpenMain { }", {"play Open"}, {"play Close"}});
const auto kDoorName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Kinds, Doors, kDoorKinds, kDoorName);
INSTANTIATE_TEST_SUITE_P(Kinds, DoorsForThePlayer, kDoorKinds, kDoorName);

// --- the aiming cross and the door buttons ------------------------------------------------

class DoorAim : public ::testing::Test {
protected:
    // With the camera turning about the origin, each target lies in its own direction: the glass
    // and then the door along +Z, the wall along +X, and nothing along -Z. The glass is on layer
    // 8, which IgnoreMe lists, so the aim must pass through it to reach the door.
    void SetUp() override {
        w.load(R"(
object cam { comp Camera { } }
object Canvas { comp Canvas { }
  object cross { comp Rect { } comp Image { } }
}
object openBtn { }
object closeBtn { }
object glass { layer 8; pos 0 0 5; comp BoxCollider { size 4 4 0.2 } }
object door { tag door; pos 0 0 10; comp BoxCollider { size 2 3 0.2 } comp Animator { rig door } comp doorButtons { } }
object wall { pos 10 0 0; comp BoxCollider { size 0.2 3 4 } }
object aimer { comp mousetoscreen { cammain cam; aimImg cross; IgnoreMe [ 8 ]; dooropenBtn openBtn; doorcloseBtn closeBtn } }
)");
        aim = w.obj("aimer").get<mousetoscreen>();
    }
    // Turns the camera and runs one frame so that the aimer looks again. Yaw 0 faces the door, 90
    // the wall and 180 empty space.
    void look(float yawDeg) {
        w.obj("cam").transform().setRotation(quatFromEulerDegrees({0, yawDeg, 0}));
        w.frames(1);
    }
    Vec4 cross() { return w.obj("Canvas/cross").get<Image>()->color; }
    bool shown(const char* name) { return w.obj(name).activeSelf(); }

    World w;
    mousetoscreen* aim = nullptr;
};

TEST_F(DoorAim, NothingKeepsTheLastStateAWallTurnsRedADoorOffersTheButtonThatFits) {
    look(180);  // nothing behind the camera
    EXPECT_EQ(cross(), Vec4(1, 1, 1, 1));
    EXPECT_TRUE(shown("openBtn"));
    EXPECT_TRUE(shown("closeBtn"));

    look(90);  // the wall
    EXPECT_EQ(cross(), Vec4(1, 0, 0, 1));
    EXPECT_FALSE(shown("openBtn"));
    EXPECT_FALSE(shown("closeBtn"));

    look(0);  // the door, through glass on an ignored layer
    EXPECT_EQ(cross(), Vec4(0, 1, 0, 1));
    EXPECT_EQ(aim->doorObj.get(), &w.obj("door"));
    EXPECT_TRUE(shown("openBtn"));
    EXPECT_FALSE(shown("closeBtn"));

    // The door's flag and animator change during the call itself, which is why they are checked
    // before the next frame. The buttons follow only once a frame has run.
    aim->DoorOpen();
    EXPECT_TRUE(w.obj("door").get<doorButtons>()->doorOpen);
    EXPECT_EQ(animOps(w, "door"), (std::vector<std::string>{"dooropen=true", "doorclose=false"}));
    w.frames(1);
    EXPECT_TRUE(shown("closeBtn")) << "the buttons swap on the next frame";
    EXPECT_FALSE(shown("openBtn"));

    aim->DoorClose();
    EXPECT_FALSE(w.obj("door").get<doorButtons>()->doorOpen);
    // The trace is cumulative, so the opening pair comes first. Closing by button sets doorclose
    // before dooropen, the reverse of the order in kFlagsClose, so that constant cannot be reused
    // here.
    EXPECT_EQ(animOps(w, "door"),
              (std::vector<std::string>{"dooropen=true", "doorclose=false", "doorclose=true", "dooropen=false"}));
    w.frames(1);
    EXPECT_TRUE(shown("openBtn"));

    look(180);
    EXPECT_EQ(cross(), Vec4(0, 1, 0, 1)) << "aiming at nothing keeps the last colour";
    EXPECT_TRUE(shown("openBtn"));
}

// No look() comes first, so the aimer has not picked a door yet, and a press must leave the only
// door in the scene untouched.
TEST_F(DoorAim, ButtonsBeforeAnyDoorWasAimedAtDoNothing) {
    aim->DoorOpen();
    EXPECT_TRUE(animOps(w, "door").empty());
    EXPECT_FALSE(w.obj("door").get<doorButtons>()->doorOpen);
}

// --- the guide arrow -----------------------------------------------------------------------

TEST(GuideArrow, PiecesLightUpEveryHalfSecondAndAnEarlierPassHidesThemAll) {
    World w;
    w.load(
        "object arrow { comp footAnim { } object p0 { active false } object p1 { active false } object p2 { active "
        "false } }");
    w.frames(1);
    const auto first = w.stepTimes("ArrowAgain");
    ASSERT_EQ(first.size(), 1u);
    const double t0 = first[0];
    // Runs the world forward to a given time after the first pass and joins the names of the
    // pieces then shown. Time only moves forward, so calls must come in ascending order. The extra
    // half frame makes the loop run past the frame at which a piece falls due: 0.5 s is 30 frames,
    // and the loop ends beyond 30.5.
    auto shownAt = [&](double after) {  // the pieces shown just after `after` seconds
        while (w.engine.clock().realTime < t0 + after + 0.5 / 60) w.frames(1);
        std::string on;
        for (const char* p : {"p0", "p1", "p2"})
            if (w.obj(std::string("arrow/") + p).activeSelf()) on += p;
        return on;
    };
    EXPECT_EQ(shownAt(0.45), "");
    EXPECT_EQ(shownAt(0.5), "p0");
    EXPECT_EQ(shownAt(1.0), "p0p1");
    EXPECT_EQ(shownAt(1.5), "p0p1p2");
    EXPECT_EQ(shownAt(7.45), "p0p1p2");
    EXPECT_EQ(w.stepTimes("ArrowAgain").size(), 2u) << "the second pass began at 7 s";
    EXPECT_NEAR(w.stepTimes("ArrowAgain")[1] - t0, 7.0, 1e-9);
    EXPECT_EQ(shownAt(7.5), "p0p1p2") << "the second pass shows p0, already shown";
    // At 8.0 the first pass hides everything, p0 of the second pass included; the second
    // pass's p1 falls due in the same instant and was asked for later, so it shows after.
    EXPECT_EQ(shownAt(8.0), "p1");
    EXPECT_EQ(shownAt(8.5), "p1p2");

    // Only the first pass's hiding, at 8 s, may have switched p0 off by now. The second pass began
    // at 7 s, so its own hiding is not due until 15 s.
    int p0Off = 0;
    for (const auto& e : w.events("active", "p0")) p0Off += e.get("on") == "false";
    EXPECT_EQ(p0Off, 1);
}

// The same tie at every frame rate: the hiding asked for first runs first.
TEST(GuideArrow, TheTieAtTheEndOfAPassGoesTheSameWayAtEveryFrameRate) {
    // Eight seconds is a whole number of frames at each of these rates, for example 240 at 30 fps
    // and 1152 at 144 fps, so the hiding and the second pass's p1 always meet in one frame. Were
    // they to run the other way round, p1 would be hidden too and the result would be empty.
    for (double fps : {30.0, 60.0, 144.0, 240.0}) {
        World w;
        w.load(
            "object arrow { comp footAnim { } object p0 { active false } object p1 { active false } object p2 { active "
            "false } }");
        w.frames(1, fps);
        const double t0 = w.stepTimes("ArrowAgain").at(0);
        while (w.engine.clock().realTime < t0 + 8.0 + 0.5 / fps) w.frames(1, fps);
        std::string on;
        for (const char* p : {"p0", "p1", "p2"})
            if (w.obj(std::string("arrow/") + p).activeSelf()) on += p;
        EXPECT_EQ(on, "p1") << fps << " fps";
    }
}

TEST(GuideArrow, OnceHiddenItStopsForGood) {
    World w;
    w.load("object arrow { comp footAnim { } object p0 { active false } object p1 { active false } }");
    w.run(3.0);
    // Hidden at about 3 s, before the second pass is due at 7 s. Showing the arrow again must not
    // revive the repeat: the 20 s that follow would otherwise hold further passes.
    w.obj("arrow").setActive(false);
    w.run(1.0);
    w.obj("arrow").setActive(true);
    w.run(20.0);
    EXPECT_EQ(w.stepTimes("ArrowAgain").size(), 1u);
}

// --- the scrolling screen ------------------------------------------------------------------

TEST(ScrollingScreen, RowsStepDownEveryTwoSecondsInSinglePrecisionAndStartAgainFromTheLeft) {
    World w;
    w.load(
        "material m0 { }\nmaterial screen { }\n"
        "object monitor { comp MeshRenderer { materials [ m0 screen ] } comp offsetChange { } }");
    struct Seen {
        double t;
        Vec2 offset;
    };
    std::vector<Seen> seen;
    Material& screen = *w.engine.findMaterial("screen");
    // An offset the screen does not take, so the first frame's offset is recorded as a change.
    Vec2 last{-1.0f};
    double t0 = -1.0;
    // 24 seconds ends between the last expected change, at 23 s, and the next step two seconds
    // later, so the number of changes does not hang on a single frame.
    for (int f = 0; f < 60 * 24; ++f) {
        w.frames(1);
        if (t0 < 0) t0 = w.engine.clock().gameTime;
        // Records only changes, and updates last in the same expression, so an offset that holds
        // for many frames gives one entry.
        if (screen.offset() != last) seen.push_back({w.engine.clock().gameTime - t0, last = screen.offset()});
    }
    // Times after the start; offsets as 32-bit floats (the fourth row lands just above 3).
    const std::vector<Seen> expected = {
        {0, {0.5f, 7.8f}},       {1, {0.5f, 6.6f}},        {3, {0.5f, 5.4f}},  {5, {0.5f, 4.2f}},
        {7, {0.5f, 3.0000007f}}, {11, {0.0f, 7.8f}},       {13, {0.0f, 6.6f}}, {15, {0.0f, 5.4f}},
        {17, {0.0f, 4.2f}},      {19, {0.0f, 3.0000007f}}, {23, {0.0f, 7.8f}},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i].t, expected[i].t, 1.0 / 60 + 1e-6) << i;
        EXPECT_FLOAT_EQ(seen[i].offset.x, expected[i].offset.x) << i;
        EXPECT_FLOAT_EQ(seen[i].offset.y, expected[i].offset.y) << i;
    }
    // EXPECT_FLOAT_EQ accepts values up to four float steps apart, and 3.0000007 is only three
    // steps above 3, so the loop above would also pass an exact 3. This strict comparison tells
    // the two apart.
    EXPECT_GT(seen[4].offset.y, 3.0f) << "shown, not skipped";
    EXPECT_EQ(w.engine.findMaterial("m0")->offset(), Vec2(0.0f)) << "only the second material scrolls";
}

// --- posed figures and the limp character -------------------------------------------------

struct PoseCase {
    int scene;
    int fixed;  // 0: a random pose of 1-11
};
class PosedFigure : public ::testing::TestWithParam<PoseCase> {};

// Twenty seeds per case give the random draw many chances to leave its range. The cases sit on
// both sides of the limits: 0 and 13 are redrawn, while 1 and 12 are kept. 12 is valid when the
// scene sets it, though a draw never yields it.
TEST_P(PosedFigure, KeepsAScenePoseOfOneToTwelveAndDrawsOneToElevenOtherwise) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        EngineConfig config;
        config.seed = seed;
        World w(config);
        w.load("object fig { comp Animator { } comp poses { pose " + std::to_string(GetParam().scene) + " } }");
        w.frames(1);
        const int pose = w.obj("fig").get<Animator>()->getInteger("pose");
        // The drawn number must also be written back to the component, so that its field and the
        // animator agree.
        EXPECT_EQ(pose, w.obj("fig").get<poses>()->pose);
        if (GetParam().fixed) {
            EXPECT_EQ(pose, GetParam().fixed);
        } else {
            EXPECT_GE(pose, 1);
            EXPECT_LE(pose, 11);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PosedFigure,
                         ::testing::Values(PoseCase{0, 0}, PoseCase{-4, 0}, PoseCase{20, 0}, PoseCase{13, 0},
                                           PoseCase{1, 1}, PoseCase{7, 7}, PoseCase{12, 12}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // minus sign is spelled out: -4 becomes "poseMinus4".
                             const int n = info.param.scene;
                             return "pose" + (n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n));
                         });

TEST(RagDoll, GoesLimpOnceItsRandomMomentOfOneToFourSecondsHasPassed) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        EngineConfig config;
        config.seed = seed;
        World w(config);
        w.load("object dummy { comp Animator { } comp RagDoll { } }");
        w.frames(1);
        // Read after the first frame, once the component has started and drawn its moment.
        const float at = w.obj("dummy").get<RagDoll>()->limpAt();
        ASSERT_GE(at, 1.0f);
        ASSERT_LE(at, 4.0f);
        // Runs well past the latest possible moment, 4 s, so a second switch-off would show up in
        // the trace as well.
        w.run(5.0);
        const auto off = w.events("anim", "dummy");
        ASSERT_EQ(off.size(), 1u) << "switched off once and left off";
        EXPECT_EQ(off[0].get("value"), "false");
        // The counter counts from the first frame: it goes limp in the first frame past the moment.
        EXPECT_GT(off[0].t, at - 1e-6);
        // The moment is noticed only when a frame runs, so the switch may come up to one frame
        // late, 1/60 s, but not early.
        EXPECT_LE(off[0].t, at + 1.0 / 60 + 1e-6);
        EXPECT_FALSE(w.obj("dummy").get<Animator>()->enabled());
    }
}

}  // namespace
}  // namespace td::test
