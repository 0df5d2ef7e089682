// The office's look that is not GL: which parts of a room the camera leaves out when it looks
// in from outside, the coworkers' rhythm of typing and turning, and that none of the scenery
// (coworkers, shell, signs) gets in a day's way.
#include <gtest/gtest.h>

#include "app/desktop/IdlePose.h"
#include "app/desktop/RoomCutaway.h"
#include "platform/Animator.h"
#include "platform/IdleMotion.h"
#include "platform/Physics.h"
#include "platform/Room.h"
#include "support/DayWorld.h"

namespace td::test {
namespace {

// The Room box sits on the shell, with the floor as the shell's sibling, so hiding the shell's
// subtree leaves the floor alone. The light lies two levels below the shell, which shows whether
// hiding reaches past direct children.
const char* kRoomScene =
    "object office {\n"
    "  object floor { }\n"
    "  object shell { comp Room { min -10 0 -5; max 10 4 5 }\n"
    "    object ceiling { object light { } } }\n"
    "}\n"
    "object outdoors { }\n";

TEST(RoomCutaway, AQuietCameraInsideSeesTheShellAndOneOutsideOrAboveSeesInto) {
    World w;
    w.load(kRoomScene);
    struct Case {
        const char* where;
        Vec3 eye;
        bool shellShown;
    };
    // Each outside eye leaves the box through one axis: y 9 is over the top at 4, z -8 is past the
    // wall at -5, and x 10.5 is only half a unit beyond the wall at 10.
    const Case cases[] = {
        {"inside, at eye height", {2, 1.7f, 0}, true},
        {"above the ceiling", {0, 9, 0}, false},
        {"beyond a wall", {0, 3, -8}, false},
        {"at a wall's face, outside", {10.5f, 2, 0}, false},
    };
    // One cutaway serves all the cases, so each update has to replace what the one before it
    // decided.
    RoomCutaway cutaway;
    for (const Case& c : cases) {
        cutaway.update(w.engine, c.eye);
        EXPECT_EQ(!cutaway.hides(w.obj("office/shell/ceiling/light")), c.shellShown) << c.where;
        EXPECT_EQ(!cutaway.hides(w.obj("office/shell")), c.shellShown) << c.where;
        EXPECT_FALSE(cutaway.hides(w.obj("office/floor"))) << c.where << ": the rest of the room is always drawn";
        EXPECT_FALSE(cutaway.hides(w.obj("outdoors"))) << c.where;
        ASSERT_NE(cutaway.shaded(), nullptr) << c.where << ": the room's corners are shaded from anywhere";
    }
}

TEST(RoomCutaway, AnInactiveRoomNeitherHidesNorShades) {
    World w;
    w.load(kRoomScene);
    w.obj("office/shell").setActive(false);
    RoomCutaway cutaway;
    // From y 20 an active shell would be hidden, so only its being inactive can keep the ceiling
    // from being reported as hidden here.
    cutaway.update(w.engine, {0, 20, 0});
    EXPECT_FALSE(cutaway.hides(w.obj("office/shell/ceiling")));
    EXPECT_EQ(cutaway.shaded(), nullptr);
}

TEST(IdlePose, ACoworkerTypesMostOfTheTimeAndNowAndThenTurnsAsFarAsAsked) {
    IdleMotion idle;
    idle.turn = -30.0f;
    float typingTime = 0.0f, turnedTime = 0.0f, widest = 0.0f;
    const double step = 0.05;
    for (double t = 0.0; t < 120.0; t += step) {
        const IdlePose pose = idlePoseAt(idle, t, 3.7f);
        EXPECT_GE(pose.typing, 0.0f);
        EXPECT_LE(pose.typing, 1.0f);
        EXPECT_LE(pose.turnDegrees, 0.0f) << "turns the way its sign says, at " << t;
        widest = std::min(widest, pose.turnDegrees);
        // Only samples near the extremes count: hands almost fully typing here, a turn within one
        // degree of the full 30 below. Time spent blending between the two adds to neither sum, so
        // the limits at the end are on held poses.
        typingTime += pose.typing > 0.99f ? static_cast<float>(step) : 0.0f;
        turnedTime += pose.turnDegrees < -29.0f ? static_cast<float>(step) : 0.0f;
        if (pose.turnDegrees < -29.0f) {
            EXPECT_LT(pose.typing, 0.05f) << "hands rest while turned, at " << t;
        }
    }
    // The narrow tolerance works both ways: a turn that stops at -29.5 fails, and so does one that
    // overshoots to -30.5.
    EXPECT_NEAR(widest, -30.0f, 0.01f);
    EXPECT_GT(typingTime, 60.0f) << "of 120 s";
    EXPECT_GT(turnedTime, 10.0f) << "of 120 s";

    IdleMotion still;
    still.typing = false;
    for (double t : {0.0, 5.0, 11.0}) {
        EXPECT_EQ(idlePoseAt(still, t, 0.0f).typing, 0.0f);
        EXPECT_EQ(idlePoseAt(still, t, 0.0f).turnDegrees, 0.0f);
    }
}

TEST(IdlePose, NeighboursDoNotTurnInStep) {
    IdleMotion idle;
    idle.turn = 30.0f;
    int apart = 0;
    // Both poses share the motion and the time and differ only in the last argument. Each
    // comparison adds 0 or 1 over 120 samples, so at least 11 of them, about 5.5 s, must be more
    // than 10 degrees apart.
    for (double t = 0.0; t < 60.0; t += 0.5)
        apart += std::abs(idlePoseAt(idle, t, 1.0f).turnDegrees - idlePoseAt(idle, t, 7.3f).turnDegrees) > 10.0f;
    EXPECT_GT(apart, 10);
}

// Coworkers, the room's shell, the windows and the signs are only to be seen: nothing in them
// can block the player, a walker or a camera's wall check, or be met by a zone.
TEST(OfficeScenery, TheShippedOfficesSceneryHasNoColliderAndNoTag) {
    DayWorld w;
    w.startDay();
    int people = 0, checked = 0;
    for (const char* part : {"office/coworkers", "office/shell", "office/windows", "office/roomSigns"}) {
        GameObject& root = w.obj(part);
        w.engine.forEachObject([&](GameObject& o) {
            bool under = false;
            // Climbs from the object towards the top of the scene and stops at the part's root or
            // when the parents run out. It starts at the object itself, so the root is checked
            // too.
            for (const GameObject* at = &o; at && !under; at = at->parent()) under = at == &root;
            if (!under) return;
            ++checked;
            EXPECT_EQ(o.get<Collider>(), nullptr) << o.path();
            EXPECT_EQ(o.tag(), "Untagged") << o.path();
            if (const Animator* a = o.get<Animator>(); a && a->rig == "person") {
                ++people;
                EXPECT_NE(o.get<IdleMotion>(), nullptr) << o.path() << ": a coworker idles";
            }
        });
    }
    // Without these two counts the test would pass on empty parts, as the checks above run only
    // for objects found. The second also demands at least one object that is not a person.
    EXPECT_GE(people, 8) << "coworkers at the desks";
    EXPECT_GT(checked, people);
}

}  // namespace
}  // namespace td::test
