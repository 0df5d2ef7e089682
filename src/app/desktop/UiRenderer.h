#pragma once
// Draws the live canvases over the world: images (colour, sprite, fill amount), texts,
// buttons (pressed and disabled looks) and the on-screen joystick.
#include "app/desktop/Batch2D.h"
#include "app/desktop/TextRenderer.h"
#include "app/desktop/TextureCache.h"

namespace td {

class Button;
class Engine;
class GameObject;

class UiRenderer {
public:
    UiRenderer(Batch2D& batch, TextRenderer& text, TextureCache& textures)
        : batch_(batch), text_(text), textures_(textures) {}
    // `pressed` is the button the mouse holds down, if any.
    void draw(Engine& engine, Vec2 screen, const Button* pressed);
    // A ring round the button the keyboard or a pad has focused, over everything else.
    void drawFocus(Engine& engine, Vec2 screen, const Button& focused);
    // A person's text size on top of the layout's (1 = as laid out); each text still shrinks
    // to fit its widget.
    void setTextScale(float scale) { textScale_ = scale; }

private:
    struct Tint {
        float alpha = 1.0f;
        float light = 1.0f;    // < 1 darkens (pressed)
        bool onPanel = false;  // an ancestor drew an image: its texts stand on it, not on the world
    };
    void drawObject(Engine& engine, GameObject& object, float scale, Vec2 screen, Tint tint, const Button* pressed);
    void drawImage(GameObject& object, const PixelRect& r, float scale, Tint tint);
    void drawJoystick(Engine& engine, const PixelRect& r);

    Batch2D& batch_;
    TextRenderer& text_;
    TextureCache& textures_;
    float textScale_ = 1.0f;
};

}  // namespace td
