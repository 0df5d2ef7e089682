// The focus ring stands out against every button a player can focus, in the menu and in the
// gameplay scene (the yellow pause and fast-forward buttons among them).
#include <gtest/gtest.h>

#include "app/desktop/FocusRing.h"
#include "menu/MenuWorld.h"
#include "platform/Ui.h"
#include "support/DayWorld.h"

namespace td::test {
namespace {

TEST(FocusRing, ContrastIsCountedAsTheGuidelinesDo) {
    EXPECT_NEAR(contrastRatio({0, 0, 0, 1}, {1, 1, 1, 1}), 21.0f, 1e-3f);
    EXPECT_NEAR(contrastRatio({1, 1, 1, 1}, {0, 0, 0, 1}), 21.0f, 1e-3f) << "either way round";
    EXPECT_NEAR(contrastRatio({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0}), 1.0f, 1e-6f) << "alpha is not counted";
    EXPECT_EQ(focusRingColor({0.98f, 0.75f, 0.25f, 1}), kFocusBlue) << "the yellow buttons get the blue ring";
    EXPECT_EQ(focusRingColor({0.1f, 0.12f, 0.2f, 1}), kFocusYellow) << "a dark button keeps the yellow one";
}

void expectRingsStandOut(Engine& engine, const char* scene) {
    int buttons = 0;
    engine.forEachObject([&](GameObject& o) {
        const Image* face = o.get<Image>();
        if (!o.get<Button>() || !face || face->color.w < 0.5f) return;
        ++buttons;
        EXPECT_GE(contrastRatio(focusRingColor(face->color), face->color), 3.0f)
            << scene << ": the ring melts into " << o.path();
    });
    EXPECT_GT(buttons, 10) << scene;
}

TEST(FocusRing, StandsOutAgainstEveryButtonOfTheMenuAndTheDays) {
    MenuWorld menu;
    menu.startMenu();
    expectRingsStandOut(menu.engine, "MainMenu");
    DayWorld day(0);
    day.startDay();
    expectRingsStandOut(day.engine, "GamePlay");
}

}  // namespace
}  // namespace td::test
