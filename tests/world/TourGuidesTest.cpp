// The tour's guides come from whatever implements TourGuideHost as the scene's director; with
// no such director, or a guide it does not bind, a state played on a guide reaches no one.
#include <gtest/gtest.h>

#include "game/world/TourGuides.h"
#include "platform/Animator.h"
#include "platform/Registry.h"
#include "support/World.h"

namespace td::test {

class TourGuideHostStandIn : public Component, public TourGuideHost {
public:
    void awake() override { engine().setInstance("LevelControl", this); }
    GameObject* guide(TourGuide who) const override { return who == TourGuide::Boss ? boss : nullptr; }
    GameObject* boss = nullptr;
};

TD_COMPONENT(TourGuideHostStandIn) {}

namespace {
const char* kGuides = "object boss { comp Animator { } }\nobject designer { comp Animator { } }\n";
}  // namespace

TEST(TourGuides, TheHostsGuidePlaysTheStateAndAGuideItLacksPlaysNothing) {
    World w;
    w.load(std::string("object GameController { comp TourGuideHostStandIn { } }\n") + kGuides);
    w.obj("GameController").get<TourGuideHostStandIn>()->boss = &w.obj("boss");
    w.frames(1);

    EXPECT_EQ(tourGuide(w.engine, TourGuide::Boss), &w.obj("boss"));
    EXPECT_EQ(tourGuide(w.engine, TourGuide::Designer), nullptr);
    playOnTourGuide(w.engine, TourGuide::Boss, "Talking");
    playOnTourGuide(w.engine, TourGuide::Designer, "Talking");
    EXPECT_EQ(w.obj("boss").get<Animator>()->state(), "Talking");
    EXPECT_EQ(w.obj("designer").get<Animator>()->state(), "Idle");
}

TEST(TourGuides, WithoutADirectorThereAreNone) {
    World w;
    w.load(kGuides);
    w.frames(1);

    EXPECT_EQ(tourGuide(w.engine, TourGuide::Boss), nullptr);
    playOnTourGuide(w.engine, TourGuide::Boss, "Talking");
    EXPECT_EQ(w.obj("boss").get<Animator>()->state(), "Idle");
}

}  // namespace td::test
