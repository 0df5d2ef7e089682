/*
 * Finds who is speaking on a dialogue box and lays out and draws their name plate. speakerOf gives
 * the words and speakerScreenX an optional place on the screen; namePlate turns both into
 * rectangles and a style, and drawNamePlate paints that result without measuring again. The name
 * passed to the last two must be the same, because the plate's width comes from its measured ink.
 */
#include "app/desktop/NamePlate.h"

#include <algorithm>

#include "game/dialogue/Typewriter.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace td {

std::string speakerOf(const GameObject& box) {
    for (const auto& c : box.components())
        if (auto* typewriter = dynamic_cast<const Typewriter*>(c.get()); typewriter && typewriter->running())
            return typewriter->speakerName();
    return {};
}

std::optional<float> speakerScreenX(Engine& engine, const GameObject& box, Vec2 screen) {
    const GameObject* figure = nullptr;
    for (const auto& c : box.components())
        if (auto* typewriter = dynamic_cast<const Typewriter*>(c.get()); typewriter && typewriter->running())
            figure = typewriter->speakingFigure();
    const Camera* camera = engine.mainCamera();
    // The position is read only from a live figure; without one, or without a camera, the caller
    // gets no place to centre on.
    if (!figure || !figure->live() || !camera) return std::nullopt;
    Vec2 at{0.0f};
    const Vec3 chest = figure->transform().position() + Vec3{0.0f, 1.0f, 0.0f};
    // Only x is tested against the screen: a chest above or below the picture still gives a usable
    // place along the box.
    if (!camera->worldToScreenPoint(chest, screen, at) || at.x < 0.0f || at.x > screen.x) return std::nullopt;
    return at.x;
}

namespace {
constexpr float kFontSize = 22.0f;  // reference pixels
constexpr float kHeight = 38.0f;
constexpr float kGap = 6.0f;     // between the plate and the box
constexpr float kInset = 24.0f;  // from the box's left edge
constexpr float kPadding = 16.0f;
constexpr Vec4 kPlate{0.12f, 0.16f, 0.28f, 0.95f};
}  // namespace

NamePlateLook namePlate(const PixelRect& box, float scale, float textScale, TextRenderer& text, const std::string& name,
                        std::optional<float> under) {
    NamePlateLook look;
    look.style.pixelSize = kFontSize * scale * textScale;
    look.style.bold = true;
    look.style.color = {1, 1, 1, 1};
    look.style.align = {HorizontalAlign::Left, VerticalAlign::Middle};
    const float left = box.min.x + kInset * scale;
    // Screen y grows downwards, so subtracting the gap from the box's top edge lifts the plate
    // clear of it.
    const float bottom = box.min.y - kGap * scale;
    const float widest = std::max(0.0f, box.max.x - left - 2.0f * kPadding * scale);
    look.textBox = {{left + kPadding * scale, bottom - kHeight * scale}, {left + kPadding * scale + widest, bottom}};
    // The text is measured in the widest box allowed, then the plate is cut to the ink's right
    // edge plus padding.
    const PixelRect ink = text.inkRect(name, look.textBox, look.style);
    look.plate = {{left, bottom - kHeight * scale}, {ink.max.x + kPadding * scale, bottom}};
    if (under) {
        // Centred under the speaker, as far as the box reaches.
        const float width = look.plate.size().x;
        // At scale 1, a box from x 0 to 400 and a plate 100 wide give left 24 and rightmost 276. A
        // speaker at 390 asks for 340 and is held at 276, a shift of 252. The max with `left`
        // keeps clamp's bounds in order when the plate is wider than the room.
        const float rightmost = std::max(left, box.max.x - kInset * scale - width);
        const float shift = std::clamp(*under - width * 0.5f, left, rightmost) - left;
        look.plate.min.x += shift;
        look.plate.max.x += shift;
        look.textBox.min.x += shift;
        look.textBox.max.x += shift;
    }
    return look;
}

void drawNamePlate(Batch2D& batch, TextRenderer& text, const NamePlateLook& look, const std::string& name,
                   float alpha) {
    Vec4 plate = kPlate;
    plate.w *= alpha;
    batch.roundedRect(look.plate, plate, look.plate.size().y * 0.5f);
    TextStyle style = look.style;
    style.color.w *= alpha;
    text.draw(batch, name, look.textBox, style);
}

}  // namespace td
