/*
 * Turns an alignment word into a horizontal and a vertical choice, and the horizontal one into a
 * line's starting x.
 */
#include "app/desktop/TextLayout.h"

#include <cctype>
#include <string>

namespace td {

// Looks for parts of the word in any letter case, so "UpperLeft" sets both axes; an axis that is
// not named keeps its centred default.
TextAlignment parseAlignment(std::string_view word) {
    std::string w;
    for (char c : word) w.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    TextAlignment a;
    if (w.find("left") != std::string::npos) a.horizontal = HorizontalAlign::Left;
    if (w.find("right") != std::string::npos) a.horizontal = HorizontalAlign::Right;
    if (w.find("upper") != std::string::npos || w.find("top") != std::string::npos) a.vertical = VerticalAlign::Top;
    if (w.find("lower") != std::string::npos || w.find("bottom") != std::string::npos)
        a.vertical = VerticalAlign::Bottom;
    return a;
}

// Negative when the line is wider than the box: 120 in 100 starts at -20 for Right and -10 for
// Center.
float lineStart(HorizontalAlign align, float lineWidth, float boxWidth) {
    switch (align) {
        case HorizontalAlign::Left:
            return 0.0f;
        case HorizontalAlign::Right:
            return boxWidth - lineWidth;
        case HorizontalAlign::Center:
            return (boxWidth - lineWidth) * 0.5f;
    }
    return 0.0f;
}

}  // namespace td
