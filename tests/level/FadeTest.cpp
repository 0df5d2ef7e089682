// The fade is a fade: a cut (a day's start, a change of view) is hidden at once and eases back
// into the new view; a closing fade eases to black and back before the level-complete panel;
// both within the 1.5 s the director keeps the veil up, holding still while paused, and always
// under the HUD and the day's titles.
#include <gtest/gtest.h>

#include "game/world/FadeVeil.h"
#include "platform/Ui.h"
#include "support/DayWorld.h"

namespace td::test {
namespace {

using Kind = FadeVeil::Kind;

TEST(FadeVeil, EachKindEasesWithinItsShowing) {
    struct Case {
        Kind kind;
        float t, opacity, tolerance;
    };
    const Case cases[] = {
        {Kind::Cut, 0.0f, 1.0f, 0.0f},     {Kind::Cut, 0.25f, 1.0f, 0.0f},    {Kind::Cut, 0.875f, 0.5f, 0.01f},
        {Kind::Cut, 1.5f, 0.0f, 0.0f},     {Kind::Through, 0.0f, 0.0f, 0.0f}, {Kind::Through, 0.65f, 1.0f, 0.01f},
        {Kind::Through, 1.5f, 0.0f, 0.0f}, {Kind::Cut, 3.0f, 0.0f, 0.0f},     {Kind::Through, -1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FadeVeil::opacity(c.kind, c.t, 1.5f), c.opacity, c.tolerance)
            << (c.kind == Kind::Cut ? "cut" : "through") << " at " << c.t;
    // No step anywhere: 60 frames a second never see the veil jump by more than a tenth.
    for (Kind kind : {Kind::Cut, Kind::Through})
        for (float t = 1.0f / 60.0f; t <= 1.5f; t += 1.0f / 60.0f)
            EXPECT_LT(std::abs(FadeVeil::opacity(kind, t, 1.5f) - FadeVeil::opacity(kind, t - 1.0f / 60.0f, 1.5f)),
                      0.1f)
                << t;
}

float veil(DayWorld& w) { return w.obj("fadeIn").get<Image>()->color.w; }

TEST(Fade, TheDaysStartAndItsCloseFadeOnTheRealDay) {
    DayWorld w(11);  // day 12: its opening cut, and its close through FadeFunctionCG
    w.startDay();
    w.frames(1);
    ASSERT_TRUE(w.live("fadeIn"));
    EXPECT_NEAR(veil(w), 1.0f, 1e-6f) << "the start is hidden at once";
    w.run(0.9);
    EXPECT_GT(veil(w), 0.05f);
    EXPECT_LT(veil(w), 0.95f) << "and eases back";
    w.run(0.7);
    EXPECT_FALSE(w.live("fadeIn"));

    // The HUD and the titles draw over the veil, the day's panels and the walking controls
    // under it.
    int fadeOrder = 0, hudOrder = 0, titleOrder = 0, playerControls = 0;
    w.engine.forEachObject([&](GameObject& o) {
        if (const Canvas* c = o.get<Canvas>()) {
            if (o.name() == "fadeIn") fadeOrder = c->sortOrder;
            if (o.name() == "HUD") hudOrder = c->sortOrder;
            if (o.name() == "day12Captions") titleOrder = c->sortOrder;
            if (o.name() == "PlayerControls") playerControls = c->sortOrder;
        }
    });
    EXPECT_LT(fadeOrder, hudOrder);
    EXPECT_GT(fadeOrder, playerControls);
    EXPECT_LT(fadeOrder, titleOrder);

    w.engine.callInstance("LevelControl", "FadeFunctionCG");
    w.frames(1);
    ASSERT_TRUE(w.live("fadeIn"));
    EXPECT_LT(veil(w), 0.05f) << "a closing fade starts from the picture";
    w.run(0.6);
    EXPECT_GT(veil(w), 0.95f) << "black on the way";
    w.engine.setTimeScale(0.0);
    const float held = veil(w);
    w.run(1.0);
    EXPECT_EQ(veil(w), held) << "a pause holds the fade";
    w.engine.setTimeScale(1.0);
    w.run(0.75);
    EXPECT_LT(veil(w), 0.1f) << "and back before it goes";
    w.run(0.3);
    EXPECT_FALSE(w.live("fadeIn"));
}

}  // namespace
}  // namespace td::test
