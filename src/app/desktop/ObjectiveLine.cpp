/*
 * Lays out the objective's text with a round marker at its left, then draws both over a plate.
 * objectiveLine measures the text and keeps each rectangle in the look, which drawObjectiveLine
 * paints, changing only the opacity.
 */
#include "app/desktop/ObjectiveLine.h"

#include <algorithm>

namespace td {

namespace {
constexpr float kFontSize = 21.0f;  // reference pixels
constexpr Vec2 kPadding{12.0f, 8.0f};
constexpr float kMarker = 10.0f;  // the marker's diameter
}  // namespace

ObjectiveLineLook objectiveLine(const PixelRect& board, float scale, float textScale, TextRenderer& text,
                                const std::string& objective) {
    ObjectiveLineLook look;
    const Vec2 pad = kPadding * scale;
    const float markerRoom = (kMarker + 10.0f) * scale;
    look.style.pixelSize = kFontSize * scale * textScale;
    look.style.color = {1, 1, 1, 1};
    look.style.align = {HorizontalAlign::Left, VerticalAlign::Top};
    // At scale 1 the text starts 34 pixels from the board's left: 12 of padding, then 22 for the
    // marker and its gap.
    look.textBox = {board.min + pad + Vec2{markerRoom, 0.0f}, board.max - pad};
    const PixelRect ink = text.inkRect(objective, look.textBox, look.style);
    // The plate shrinks to the measured ink plus padding, but long text cannot push it past the
    // board's right or bottom edge.
    look.plate = {board.min, {std::min(board.max.x, ink.max.x + pad.x), std::min(board.max.y, ink.max.y + pad.y)}};
    const float lineMiddle = look.textBox.min.y + kFontSize * scale * 0.66f;
    const Vec2 c{board.min.x + pad.x + kMarker * 0.5f * scale, lineMiddle};
    look.marker = {c - Vec2{kMarker * 0.5f * scale}, c + Vec2{kMarker * 0.5f * scale}};
    return look;
}

void drawObjectiveLine(Batch2D& batch, TextRenderer& text, const ObjectiveLineLook& look, const std::string& objective,
                       float alpha) {
    // Half the height is the largest radius a thin plate can take, so it becomes a pill; taller
    // plates stop at 12.
    const float radius = std::min(12.0f, look.plate.size().y * 0.5f);
    batch.roundedRect(look.plate, {0.06f, 0.08f, 0.14f, 0.62f * alpha}, radius);
    batch.circle(look.marker.center(), look.marker.size().x * 0.5f, {0.98f, 0.75f, 0.25f, alpha});
    // A copy, so fading leaves the laid out style as it was and the look can be drawn again.
    TextStyle style = look.style;
    style.color.w *= alpha;
    text.draw(batch, objective, look.textBox, style);
}

}  // namespace td
