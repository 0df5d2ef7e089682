/*
 * Checks how an alignment word splits into a horizontal and a vertical part, and where a line then
 * starts in the width it is given.
 */
#include <gtest/gtest.h>

#include "app/desktop/TextLayout.h"

namespace td::test {
namespace {

TEST(TextLayout, AlignmentWordsAndLineStarts) {
    struct Case {
        const char* word;
        HorizontalAlign h;
        VerticalAlign v;
    };
    // Whatever a word leaves out falls to the centre: "top" is centred across, and unknown
    // "sideways" is centred both ways.
    const std::vector<Case> cases{
        {"center", HorizontalAlign::Center, VerticalAlign::Middle},
        {"left", HorizontalAlign::Left, VerticalAlign::Middle},
        {"Right", HorizontalAlign::Right, VerticalAlign::Middle},
        {"upperleft", HorizontalAlign::Left, VerticalAlign::Top},
        {"lower right", HorizontalAlign::Right, VerticalAlign::Bottom},
        {"top", HorizontalAlign::Center, VerticalAlign::Top},
        {"sideways", HorizontalAlign::Center, VerticalAlign::Middle},
    };
    for (const Case& c : cases) {
        const TextAlignment a = parseAlignment(c.word);
        EXPECT_EQ(a.horizontal, c.h) << c.word;
        EXPECT_EQ(a.vertical, c.v) << c.word;
    }
    // 100 less 40 leaves 60 spare: none before a left line, half before a centred one.
    EXPECT_FLOAT_EQ(lineStart(HorizontalAlign::Left, 40, 100), 0);
    EXPECT_FLOAT_EQ(lineStart(HorizontalAlign::Center, 40, 100), 30);
    EXPECT_FLOAT_EQ(lineStart(HorizontalAlign::Right, 40, 100), 60);
}

}  // namespace
}  // namespace td::test
