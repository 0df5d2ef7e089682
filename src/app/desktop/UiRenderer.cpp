#include "app/desktop/UiRenderer.h"

#include <algorithm>

#include "app/desktop/FocusRing.h"
#include "app/desktop/NamePlate.h"
#include "app/desktop/ObjectiveLine.h"
#include "app/desktop/SpriteIcons.h"
#include "app/desktop/WidgetText.h"
#include "game/world/ObjectiveBoard.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"
#include "platform/Utf8.h"

namespace td {

namespace {

constexpr float kCornerRadius = 14.0f;  // reference pixels: friendly, not bubbly
constexpr float kShadowMinArea = 160.0f * 90.0f;

Vec4 tinted(Vec4 c, float light, float alpha) { return {c.x * light, c.y * light, c.z * light, c.w * alpha}; }

// Light text straight on the world (the HUD's day label, a day's caption) meets a white ceiling
// as readily as a dark corridor: a soft shadow beneath it keeps it readable on either.
bool wantsShadow(const Vec4& color) { return 0.299f * color.x + 0.587f * color.y + 0.114f * color.z > 0.7f; }
constexpr Vec4 kTextShadow{0.0f, 0.0f, 0.0f, 0.55f};
constexpr float kTextShadowOffset = 2.0f;  // reference pixels, down and to the right

PixelRect toPixels(const ScreenRect& r) { return {r.min, r.max}; }

}  // namespace

void UiRenderer::draw(Engine& engine, Vec2 screen, const Button* pressed) {
    for (Canvas* canvas : engine.ui().canvases()) {
        if (!canvas->running()) continue;
        drawObject(engine, canvas->object(), canvas->scaleFor(screen), screen, {}, pressed);
    }
    batch_.flush();
}

void UiRenderer::drawFocus(Engine& engine, Vec2 screen, const Button& focused) {
    const PixelRect r = toPixels(engine.ui().screenRect(focused.object(), screen));
    const float unit = std::max(1.0f, referenceScale(screen, {1280.0f, 720.0f}));
    const Vec2 out{5.0f * unit};
    const PixelRect ring{r.min - out, r.max + out};
    const float radius = std::min(kCornerRadius * unit + out.x, std::min(ring.size().x, ring.size().y) * 0.5f);
    // Dark under light, so the ring shows on pale panels and dark scenes alike, in a colour
    // that stands out against the button's own.
    const Image* face = focused.object().get<Image>();
    batch_.ring(ring, {0.05f, 0.07f, 0.12f, 0.55f}, radius, 5.0f * unit);
    batch_.ring(ring, focusRingColor(face ? face->color : Vec4{1.0f}), radius, 3.0f * unit);
    batch_.flush();
}

void UiRenderer::drawObject(Engine& engine, GameObject& o, float scale, Vec2 screen, Tint tint, const Button* pressed) {
    if (!o.live()) return;
    const PixelRect r = toPixels(engine.ui().screenRect(o, screen));
    if (auto* button = o.get<Button>(); button && button->running()) {
        if (!button->interactable()) tint.alpha *= 0.45f;
        if (button == pressed) tint.light *= 0.8f;
    }
    if (o.name() == "joystick") {
        // Drawn whole from the stick, whoever holds it (a finger, the keys or the autoplay
        // player); its knob object only follows a finger, so drawing it too shows two knobs.
        drawJoystick(engine, r);
        return;
    }
    if (auto* board = o.get<ObjectiveBoard>(); board && board->running()) {
        if (board->showing())
            drawObjectiveLine(batch_, text_, objectiveLine(r, scale, textScale_, text_, board->objective()),
                              board->objective(), tint.alpha);
        return;
    }
    bool onBackdrop = false;
    if (auto* image = o.get<Image>(); image && image->running()) {
        drawImage(o, r, scale, tint);
        onBackdrop = image->color.w > 0.0f;
    }
    if (auto* text = o.get<Text>(); text && text->running()) {
        TextStyle style = widgetTextStyle(*text, scale, textScale_);
        style.color = tinted(style.color, tint.light, tint.alpha);
        const PixelRect box = widgetTextBox(r, onBackdrop, scale);
        const std::size_t shown = decodeUtf8(text->text()).size();
        if (!onBackdrop && !tint.onPanel && wantsShadow(text->color)) {
            TextStyle shadow = style;
            shadow.color = {kTextShadow.x, kTextShadow.y, kTextShadow.z, kTextShadow.w * tint.alpha};
            const Vec2 offset{kTextShadowOffset * scale};
            text_.draw(batch_, text->layoutText(), {box.min + offset, box.max + offset}, shadow, shown);
        }
        text_.draw(batch_, text->layoutText(), box, style, shown);
    }
    tint.onPanel = tint.onPanel || onBackdrop;
    if (const std::string speaker = speakerOf(o); !speaker.empty())
        drawNamePlate(batch_, text_, namePlate(r, scale, textScale_, text_, speaker, speakerScreenX(engine, o, screen)),
                      speaker, tint.alpha);
    for (GameObject* child : engine.ui().childrenInDrawOrder(o))
        drawObject(engine, *child, scale, screen, tint, pressed);
}

void UiRenderer::drawImage(GameObject& o, const PixelRect& full, float scale, Tint tint) {
    const Image& image = *o.get<Image>();
    const Vec4 color = tinted(image.color, tint.light, tint.alpha);
    if (color.w <= 0.0f) return;
    // A partly filled image shows its left part, as a progress bar does.
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    PixelRect r = full;
    r.max.x = r.min.x + full.size().x * fill;

    const std::string& sprite = image.sprite().name;
    if (const Texture* t = textures_.sprite(sprite)) {
        batch_.image(r, t->id, color, {0, 0}, {fill, 1});
        return;
    }
    if (!sprite.empty()) {
        const IconKind icon = iconFor(sprite);
        if (icon != IconKind::None) {
            drawIcon(batch_, icon, r, color);
            return;
        }
    }
    const float half = std::min(r.size().x, r.size().y) * 0.5f;
    float radius = kCornerRadius * scale;
    if (image.shape == "rect") radius = 0.0f;
    if (image.shape == "circle") radius = half;
    radius = std::min(radius, half);
    // Big panels float a little above what is behind them.
    const Vec2 size = full.size();
    if (size.x * size.y >= kShadowMinArea * scale * scale && color.w > 0.6f) {
        batch_.shadowedRect(r, color, radius, {0.0f, 5.0f * scale}, {0.05f, 0.07f, 0.12f, 0.22f * color.w},
                            radius + 6.0f * scale, 16.0f * scale);
        return;
    }
    batch_.roundedRect(r, color, radius);
}

void UiRenderer::drawJoystick(Engine& engine, const PixelRect& r) {
    const float radius = std::min(r.size().x, r.size().y) * 0.5f;
    if (radius <= 0.0f) return;
    const Vec2 c = r.center();
    batch_.circle(c, radius, {1, 1, 1, 0.22f});
    batch_.ring({c - Vec2{radius}, c + Vec2{radius}}, {1, 1, 1, 0.65f}, radius, std::max(2.0f, radius * 0.05f));
    const Vec2 stick = engine.input().stick();
    const Vec2 knob = c + Vec2{stick.x, -stick.y} * (radius * 0.55f);  // stick y is up, screen y down
    batch_.circle(knob + Vec2{0, radius * 0.04f}, radius * 0.42f, {0.05f, 0.07f, 0.12f, 0.18f});
    batch_.circle(knob, radius * 0.4f, {1, 1, 1, 0.92f});
}

}  // namespace td
