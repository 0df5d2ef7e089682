#pragma once
// Where the lines of a text sit in its box. The lines themselves come from the engine's line
// breaking (platform/LineBreaking.h), measured with the font's advances.
#include <string_view>

#include "platform/LineBreaking.h"
#include "platform/Utf8.h"

namespace td {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
struct TextAlignment {
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
};
// The scene's alignment word: left/center/right, optionally with upper/middle/lower (or
// top/bottom), as "upperleft", "lower right" or "center". Unknown words mean centred.
TextAlignment parseAlignment(std::string_view word);

// Where a line of `lineWidth` starts in a box of `boxWidth`.
float lineStart(HorizontalAlign align, float lineWidth, float boxWidth);

}  // namespace td
