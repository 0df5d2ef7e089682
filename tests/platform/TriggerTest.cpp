#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/Physics.h"
#include "support/Probe.h"
#include "support/World.h"

namespace td::test {
namespace {

// A player body and a box zone at z = 5 (2 m wide); the zone may start inactive.
std::string scene(bool zoneActive) {
    return std::string(R"(
object Player { tag Player; comp Body { } comp Probe { label player } }
object Zone {
  tag bossseat
  pos 0 0 5
  active )") +
           (zoneActive ? "true" : "false") + R"(
  comp BoxCollider { isTrigger true; size 2 2 2 }
  comp Probe { label zone }
}
)";
}

std::vector<std::string> zoneEvents(const World& w) {
    std::vector<std::string> out;
    for (const auto& e : w.events("zone"))
        out.push_back(e.get("op") + " " + e.get("obj") + " " + e.get("tag") + " " + e.get("body"));
    return out;
}

void placePlayer(World& w, float z) { w.obj("Player").transform().movePosition({0.0f, 0.0f, z}); }

TEST(Triggers, ABodyWalkingInAndOutIsReportedToBothSidesAndTraced) {
    journal().clear();
    World w;
    w.load(scene(true));
    w.frames(1);
    EXPECT_TRUE(zoneEvents(w).empty());

    placePlayer(w, 4.5f);
    journal().clear();
    w.frames(2);  // the contact is reported once, not every frame
    EXPECT_EQ(journal(), (std::vector<std::string>{"zone:enter Player", "player:enter Zone"}));

    placePlayer(w, 9.0f);
    journal().clear();
    w.frames(2);
    EXPECT_EQ(journal(), (std::vector<std::string>{"zone:exit Player", "player:exit Zone"}));
    EXPECT_EQ(zoneEvents(w), (std::vector<std::string>{"enter Zone bossseat Player", "exit Zone bossseat Player"}));
}

TEST(Triggers, AZoneSwitchedOffWithABodyInsideForgetsItWithoutAnExit) {
    journal().clear();
    World w;
    w.load(scene(true));
    placePlayer(w, 5.0f);
    w.frames(1);
    ASSERT_EQ(zoneEvents(w).size(), 1u);

    journal().clear();
    w.obj("Zone").setActive(false);
    w.frames(3);
    placePlayer(w, 20.0f);  // and leaving while it is off tells nothing either
    w.frames(3);
    for (const auto& j : journal()) EXPECT_EQ(j.find("exit"), std::string::npos) << j;
    EXPECT_EQ(zoneEvents(w).size(), 1u);
}

// A body hidden inside a zone has left it: the zone and the body's side are told at once, in
// the hiding frame, however the body is hidden (its object, a parent, or the component), and
// showing it again inside the zone is a new enter. A scene going away tells no exits.
TEST(Triggers, ABodyHiddenInsideAZoneLeavesItAtOnce) {
    struct Case {
        const char* what;
        std::function<void(World&, bool)> show;
    };
    const std::vector<Case> cases{
        {"its object", [](World& w, bool on) { w.obj("Holder/Player").setActive(on); }},
        {"the body component", [](World& w, bool on) { w.obj("Holder/Player").get<Body>()->setEnabled(on); }},
        {"a parent", [](World& w, bool on) { w.obj("Holder").setActive(on); }},
    };
    // The zone of scene(), with the player inside a holder standing in it.
    const std::string heldPlayer =
        "object Holder { pos 0 0 5\n object Player { tag Player; comp Body { } comp Probe { label player } } }\n"
        "object Zone { tag bossseat; pos 0 0 5; comp BoxCollider { isTrigger true; size 2 2 2 } comp Probe { label "
        "zone } }\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal().clear();
        World w;
        w.load(heldPlayer);
        w.frames(1);
        ASSERT_EQ(zoneEvents(w), (std::vector<std::string>{"enter Zone bossseat Player"}));

        journal().clear();
        c.show(w, false);
        EXPECT_EQ(zoneEvents(w), (std::vector<std::string>{"enter Zone bossseat Player", "exit Zone bossseat Player"}))
            << "told as it is hidden, before any frame";
        EXPECT_NE(std::find(journal().begin(), journal().end(), "zone:exit Player"), journal().end());
        w.frames(3);
        EXPECT_EQ(zoneEvents(w).size(), 2u) << "once";

        c.show(w, true);
        w.frames(2);
        EXPECT_EQ(zoneEvents(w).back(), "enter Zone bossseat Player") << "shown inside again, it enters again";
        EXPECT_EQ(zoneEvents(w).size(), 3u);
    }

    World w;
    w.load(heldPlayer);
    w.frames(1);
    w.load("object Next { }\n", "Next");  // the scene goes, its player with it
    w.frames(2);
    EXPECT_EQ(zoneEvents(w).size(), 1u) << "a scene unloaded is not left";
}

// Both ways a zone becomes live around a standing body: switched back on after being
// switched off with the body inside, or shown for the first time.
TEST(Triggers, AZoneBecomingLiveAroundABodyReportsAnEnter) {
    for (const bool startsActive : {true, false}) {
        journal().clear();
        World w;
        w.load(scene(startsActive));
        placePlayer(w, 5.0f);
        w.frames(1);
        if (startsActive) w.obj("Zone").setActive(false);
        w.frames(1);
        const auto before = zoneEvents(w).size();

        w.obj("Zone").setActive(true);
        w.frames(2);
        const auto events = zoneEvents(w);
        ASSERT_EQ(events.size(), before + 1) << startsActive;
        EXPECT_EQ(events.back(), "enter Zone bossseat Player") << startsActive;
    }
}

TEST(Triggers, ADisabledColliderOrAColliderTurnedSolidStopsReporting) {
    journal().clear();
    World w;
    w.load(scene(true));
    placePlayer(w, 5.0f);
    w.frames(1);
    auto* box = w.obj("Zone").get<BoxCollider>();
    box->isTrigger = false;  // a plain field: the zone list must not keep it
    placePlayer(w, 20.0f);
    w.frames(2);
    EXPECT_EQ(zoneEvents(w).size(), 2u) << "the contact it had still ends";
    placePlayer(w, 5.0f);
    w.frames(2);
    EXPECT_EQ(zoneEvents(w).size(), 2u) << "a solid collider is no zone";
    w.engine.destroy(w.obj("Zone"));
    w.frames(2);  // nothing may point at the destroyed collider
    EXPECT_TRUE(w.engine.physics().colliders().empty());
}

}  // namespace
}  // namespace td::test
