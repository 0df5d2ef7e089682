#pragma once
// The HUD's objective line: the objective's text on a dark translucent plate that fits it,
// with a marker at its left, inside the board's rectangle. One layout for the renderer and
// the layout checks.
#include <string>

#include "app/desktop/Batch2D.h"
#include "app/desktop/TextRenderer.h"

namespace td {

struct ObjectiveLineLook {
    PixelRect plate, marker, textBox;
    TextStyle style;
};

ObjectiveLineLook objectiveLine(const PixelRect& board, float scale, float textScale, TextRenderer& text,
                                const std::string& objective);
void drawObjectiveLine(Batch2D& batch, TextRenderer& text, const ObjectiveLineLook& look, const std::string& objective,
                       float alpha);

}  // namespace td
