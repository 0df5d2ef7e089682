// The menu's layout on the reference canvas: in every panel each touchable button lies on the
// screen and no two overlap (a lock's video button sits inside its day, which is locked).
#include <gtest/gtest.h>

#include <map>

#include "menu/MenuWorld.h"
#include "platform/Ui.h"

namespace td::test {
namespace {

// Climbs until the parent is the topmost object, so canvas/panel/row/button gives the panel. The
// topmost object and its direct children give themselves.
const GameObject* panelOf(const GameObject& obj) {
    const GameObject* o = &obj;
    while (o->parent() && o->parent()->parent()) o = o->parent();
    return o;
}

// An object counts as containing itself, since the climb starts at `inner`.
bool contains(const GameObject& outer, const GameObject& inner) {
    for (const GameObject* o = &inner; o; o = o->parent())
        if (o == &outer) return true;
    return false;
}

// The comparisons are strict, so buttons that only share an edge do not overlap: one ending at x
// 100 and one starting at 100 pass.
bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

void expectTidy(MenuWorld& w, const std::string& state) {
    const Vec2 screen{1280.0f, 720.0f};
    std::map<const GameObject*, std::vector<Button*>> byPanel;
    // Only buttons of the same panel are compared, so a dialog may lie over the buttons of a panel
    // beneath it.
    for (Button* b : w.engine.ui().liveButtons()) byPanel[panelOf(b->object())].push_back(b);
    // Without a live button the loops would check nothing and the test would pass.
    ASSERT_FALSE(byPanel.empty()) << state;
    for (const auto& [panel, buttons] : byPanel)
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const GameObject& a = buttons[i]->object();
            const ScreenRect ra = w.engine.ui().screenRect(a, screen);
            EXPECT_GE(ra.min.x, 0.0f) << state << ": " << a.path();
            EXPECT_GE(ra.min.y, 0.0f) << state << ": " << a.path();
            EXPECT_LE(ra.max.x, screen.x) << state << ": " << a.path();
            EXPECT_LE(ra.max.y, screen.y) << state << ": " << a.path();
            // Starting at i + 1 takes each pair once and never a button with itself.
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const GameObject& b = buttons[j]->object();
                if (contains(a, b) || contains(b, a)) continue;
                EXPECT_FALSE(overlap(ra, w.engine.ui().screenRect(b, screen)))
                    << state << ": " << a.path() << " and " << b.path();
            }
        }
}

TEST(MenuLayout, EveryPanelsButtonsFitTheScreenWithoutOverlapping) {
    MenuWorld w;
    // Some days open and some locked, so the selection is measured with both kinds of day.
    w.preset("UnlockedLevel", 6);
    w.startMenu();
    expectTidy(w, "language panel");
    w.tap("languageBtn[1]");
    expectTidy(w, "main panel");
    w.tap("settingBtn");
    expectTidy(w, "settings");
    w.tap("crossBtn");
    w.tap("exitBtn");
    expectTidy(w, "exit dialog");
    w.tap("noBtn");
    w.tap("playBtn");
    w.run(5.0);
    expectTidy(w, "level selection");
}

}  // namespace
}  // namespace td::test
