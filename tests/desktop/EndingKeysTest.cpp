// The ending without a mouse: Enter on day 20's panel goes on into it; there the skip button is
// the one in reach, Escape (a controller's B) skips, and Tab and Enter press it too, while
// Enter with nothing focused skips nothing (the ending is there to be watched).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/MenuNavigator.h"
#include "game/flow/EndingScript.h"
#include "platform/Ui.h"
#include "support/DayWorld.h"

namespace td::test {
namespace {

TEST(EndingKeys, EscapeOrTabAndEnterSkipItAndEnterAloneDoesNot) {
    enum class Way { Back, TabThenConfirm };
    for (const Way way : {Way::Back, Way::TabThenConfirm}) {
        SCOPED_TRACE(way == Way::Back ? "Escape" : "Tab, Enter");
        DayWorld w(19);
        w.startDay();
        w.frames(60);
        w.engine.callInstance("LevelControl", "LevelCompleteFunction");
        w.frames(2);
        MenuNavigator keys;
        ASSERT_TRUE(keys.confirm(w.engine)) << "Enter on the panel goes on";
        w.frames(2);
        ASSERT_EQ(w.engine.sceneName(), std::string(ending::kScene));

        std::vector<std::string> reachable;
        for (const Button* b : MenuNavigator::reachable(w.engine)) reachable.push_back(b->object().name());
        EXPECT_EQ(reachable, std::vector<std::string>{"skipEndingBtn"});
        EXPECT_FALSE(keys.confirm(w.engine)) << "nothing focused: Enter skips nothing";
        w.frames(2);
        ASSERT_EQ(w.engine.sceneName(), std::string(ending::kScene));

        if (way == Way::Back) {
            EXPECT_TRUE(keys.back(w.engine));
        } else {
            keys.cycle(w.engine, 1);
            const Button* focused = keys.focused(w.engine);
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(focused->object().name(), "skipEndingBtn");
            EXPECT_TRUE(keys.confirm(w.engine));
        }
        w.frames(2);
        EXPECT_EQ(w.engine.sceneName(), "GamePlay");
        EXPECT_EQ(w.saved.store.getInt("levelNo", -1), 0);
    }
}

}  // namespace
}  // namespace td::test
