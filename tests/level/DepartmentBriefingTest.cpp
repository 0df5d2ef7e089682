// Days 5 and 7 through their traces, one table row per day: the player gets control 5 s after
// the start, the boss's box ends in the after-the-boss step 1 s after its last line, the
// instruction holds the player still, and the level-complete panel follows the last spot
// after the day's closing delay. Walking back into the boss's zone starts nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "game/world/FlyingAiGeneric.h"
#include "support/DayScript.h"

namespace td::test {
namespace {

struct BriefingCase {
    int levelNo;
    const char *control, *bossTag, *bossZone, *bossBox, *afterBoss;
    const char *instructionTag, *instructionZone, *instructionBox, *instructionEnd;
    const char *lastTag, *lastSpot;
    const char* newcomers[2];
    double closingFade;
};

const BriefingCase kCases[] = {
    {4,
     "Level5ConrolActive",
     "hrboss",
     "bossZonelvl5",
     "convoPanellvl5",
     "Level5ConrolActiveAfterBoss",
     "cginstruction",
     "cgIntructionzone",
     "cgintructionPnl",
     "CgInstructionEnd",
     "cgsitting",
     "CgSittingStart",
     {"jackCg", "freyaCg"},
     6.0},
    {6,
     "Level7ConrolActive",
     "devboss",
     "bossZonelvl7",
     "convoPanellvl7",
     "Level7ConrolActiveAfterBoss",
     "devinstruction",
     "devIntructionzone",
     "devintructionPnl",
     "DevInstructionEnd",
     "devsitting",
     "DevSittingStart",
     {"harryDev", "lillyDev"},
     13.0},
};

double first(const std::vector<double>& times) { return times.empty() ? -1.0 : times.front(); }

float distance(GameObject& a, GameObject& b) {
    return glm::length(a.transform().position() - b.transform().position());
}

class Briefing : public ::testing::TestWithParam<BriefingCase> {};

TEST_P(Briefing, TheDayRunsItsStepsAtTheirTimes) {
    const BriefingCase c = GetParam();
    DayWorld w(c.levelNo);
    w.startDay();
    const double bossSeconds = boxSeconds(w, c.bossBox), instructionSeconds = boxSeconds(w, c.instructionBox);
    const double control = w.runUntilStep(c.control);
    EXPECT_NEAR(control - w.directorStart(), 5.0, kFrameTolerance);
    EXPECT_LT(distance(w.obj("player"), w.obj("playerPoslvl4")), 1e-3f);
    EXPECT_FALSE(zoneLive(w, c.instructionTag)) << "the instruction point waits for the boss";

    enterZone(w, c.bossTag);
    EXPECT_FALSE(w.live("joystick"));
    EXPECT_FALSE(w.live(c.bossZone)) << "the boss's zone goes with its arrow";
    const double talk = first(w.activations(c.bossBox));
    const double afterBoss = w.runUntilStep(c.afterBoss);
    EXPECT_NEAR(afterBoss - talk, bossSeconds + 1.0, 1e-6);
    EXPECT_LT(distance(w.obj("player"), w.obj("playerPoslvl5")), 1e-3f) << "wherever the player stood";
    EXPECT_FALSE(zoneLive(w, c.bossTag)) << "walking back to the boss must not start the talk again";

    enterZone(w, c.instructionTag);
    EXPECT_FALSE(w.live(c.instructionZone));
    EXPECT_TRUE(w.live("walkPlayerControl"));
    EXPECT_FALSE(w.live("aim"));
    EXPECT_FALSE(w.live("joystick"));
    const double instruction = first(w.activations(c.instructionBox));
    const double instructionEnd = w.runUntilStep(c.instructionEnd);
    EXPECT_NEAR(instructionEnd - instruction, instructionSeconds + 1.0, 1e-6);
    EXPECT_TRUE(w.live("joystick"));
    EXPECT_FALSE(w.live(c.instructionBox));

    enterZone(w, c.lastTag);
    const double last = first(w.stepTimes(c.lastSpot));
    for (const char* control : {"walkPlayerControl", "aim", "joystick"}) EXPECT_FALSE(w.live(control)) << control;
    for (const char* who : c.newcomers) EXPECT_FALSE(w.events("enabled", who).empty()) << who << " walks to a desk";
    const double complete = w.runUntilStep("LevelCompleteFunction");
    EXPECT_NEAR(first(w.stepTimes("FadeFunctionCG")) - last, c.closingFade, 1e-6);
    EXPECT_NEAR(complete - last, c.closingFade + 2.5, 1e-6);
}

// The day's task stays on screen until the player closes it; nothing else of the day does.
TEST_P(Briefing, TheTaskPanelClosesWithItsOwnButton) {
    const BriefingCase c = GetParam();
    DayWorld w(c.levelNo);
    w.startDay();
    w.runUntilStep(c.control);
    const std::string panel = c.levelNo == 4 ? "lvl5startInstruction" : "lvl7startInstruction";
    EXPECT_TRUE(w.live(panel));
    w.tap(panel + "Btn");
    EXPECT_FALSE(w.live(panel));
    EXPECT_TRUE(w.live("joystick")) << "closing the task leaves the player walking";
}

// The two newcomers walk from where they stand to their chairs, frame by frame: no stride
// longer than their speed allows, the sitting-down frame a small step onto the seat, never
// through a desk or a wall or each other, and both seated, facing the seat's way, before the
// closing fade.
TEST_P(Briefing, TheNewcomersWalkToTheirChairs) {
    const BriefingCase c = GetParam();
    DayWorld w(c.levelNo);
    w.startDay();
    w.runUntilStep(c.control);
    enterZone(w, c.bossTag);
    w.runUntilStep(c.afterBoss);
    enterZone(w, c.instructionTag);
    w.runUntilStep(c.instructionEnd);

    struct Newcomer {
        GameObject* who;
        FlyingAiGeneric* walker;
        Vec3 at;
    };
    std::vector<Newcomer> newcomers;
    for (const char* name : c.newcomers) {
        GameObject& o = w.obj(name);
        newcomers.push_back({&o, o.get<FlyingAiGeneric>(), o.transform().position()});
        ASSERT_NE(newcomers.back().walker, nullptr) << name;
    }
    // The last zone is entered in the first of these frames; each newcomer starts walking then.
    w.obj("player").transform().setPosition(
        w.obj(c.lastTag == std::string("cgsitting") ? "cgsittingZone" : "devsittingZone").transform().position());
    const double fade = w.engine.clock().gameTime + c.closingFade;
    constexpr float kDt = 1.0f / 60.0f;
    constexpr float kSitStep = 0.3f;  // the last stride onto the seat
    std::vector<bool> seated(newcomers.size(), false);
    bool started = false;
    while (w.engine.clock().gameTime < fade) {
        w.frames(1);
        for (std::size_t i = 0; i < newcomers.size(); ++i) {
            Newcomer& n = newcomers[i];
            const std::string name = n.who->name();
            const Vec3 now = n.who->transform().position();
            const float stride = glm::length(now - n.at);
            started = started || n.walker->enabled();
            if (!n.walker->enabled() && started && !seated[i]) {
                seated[i] = true;
                EXPECT_LE(stride, kSitStep) << name << " sits down from " << stride << " units away";
                const GameObject* path = n.walker->WayPoints.get();
                ASSERT_NE(path, nullptr);
                const Transform& seat = path->children().back()->transform();
                EXPECT_LT(glm::length(now - seat.position()), 1e-4f) << name << " is on the seat";
                EXPECT_NEAR(std::abs(glm::dot(n.who->transform().rotation(), seat.rotation())), 1.0f, 1e-5f)
                    << name << " faces the seat's way";
            } else {
                EXPECT_LE(stride, n.walker->MoveSpeed * kDt * 1.01f) << name << " jumps " << stride << " units";
            }
            if (!seated[i]) {
                for (Collider* solid : w.engine.physics().colliders()) {
                    if (solid->isTrigger || !solid->object().live()) continue;
                    EXPECT_FALSE(solid->containsPoint(now + Vec3{0.0f, 0.5f, 0.0f}, 0.3f))
                        << name << " walks through " << solid->object().path() << " at " << now.x << " " << now.z;
                }
            }
            n.at = now;
        }
        const float apart = glm::length(newcomers[0].at - newcomers[1].at);
        EXPECT_GT(apart, 0.8f) << "the newcomers walk into each other";
    }
    for (std::size_t i = 0; i < newcomers.size(); ++i)
        EXPECT_TRUE(seated[i]) << newcomers[i].who->name() << " is seated before the fade";
}

INSTANTIATE_TEST_SUITE_P(Days, Briefing, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "day" + std::to_string(info.param.levelNo + 1); });

}  // namespace
}  // namespace td::test
