// Every day's title card has the one look: light bold text over the dark caption band, the
// band's size and place, on a canvas drawn over the band (or beside it on the band's own
// canvas, where the band stands beneath its siblings). A title on a canvas under the band's
// reads grey on dark.
#include <gtest/gtest.h>

#include <string>

#include "platform/Ui.h"
#include "support/DayWorld.h"

namespace td::test {
namespace {

// The cards the days show over the band: each day's opening title, and the closing cards.
const char* const kTitles[] = {
    "day2start",     "day3start",      "day4start",      "day5start",      "day6start",  "day7start",  "day8start",
    "day9start",     "day10start",     "day11start",     "day12start",     "day13start", "day14start", "day15start",
    "day16start",    "day17start",     "day18start",     "day19start",     "day20start", "day1txt",    "day3txt",
    "day8completed", "day11completed", "day12completed", "day13completed",
};

const Canvas* canvasOf(const GameObject& o) {
    for (const GameObject* at = &o; at; at = at->parent())
        if (const Canvas* c = at->get<Canvas>()) return c;
    return nullptr;
}

TEST(DayTitles, EveryTitleIsLightTextOverTheDarkBandInTheOneStyle) {
    DayWorld world;
    world.startDay();
    const GameObject* band = world.engine.find("HUD/bgTxt");
    ASSERT_NE(band, nullptr);
    const Image* bandImage = band->get<Image>();
    const Rect* bandRect = band->get<Rect>();
    const Canvas* bandCanvas = canvasOf(*band);
    ASSERT_TRUE(bandImage && bandRect && bandCanvas);
    EXPECT_TRUE(bandImage->backdrop) << "the band stands beneath the cards on its own canvas";
    EXPECT_LT(bandImage->color.r + bandImage->color.g + bandImage->color.b, 0.3f) << "a dark band";

    for (const char* name : kTitles) {
        SCOPED_TRACE(name);
        const GameObject* title = world.engine.find(name);
        ASSERT_NE(title, nullptr);
        const Text* text = title->get<Text>();
        const Rect* rect = title->get<Rect>();
        const Canvas* canvas = canvasOf(*title);
        ASSERT_TRUE(text && rect && canvas);
        EXPECT_EQ(text->color, Vec4(1.0f, 1.0f, 1.0f, 1.0f));
        EXPECT_TRUE(text->bold);
        EXPECT_EQ(text->fontSize, 54.0f);
        EXPECT_EQ(rect->anchorMin(), bandRect->anchorMin());
        EXPECT_EQ(rect->anchorMax(), bandRect->anchorMax());
        EXPECT_EQ(rect->offsetMin(), bandRect->offsetMin());
        EXPECT_EQ(rect->offsetMax(), bandRect->offsetMax());
        if (canvas != bandCanvas) {
            EXPECT_GT(canvas->sortOrder, bandCanvas->sortOrder) << "drawn over the band, not under it";
        }
    }
}

}  // namespace
}  // namespace td::test
