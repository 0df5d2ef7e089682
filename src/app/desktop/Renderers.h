#pragma once
// Everything that draws a frame of the game, and the order it is drawn in: the world, the
// pointer to where the day waits, the interface over them (its pressed and focused buttons
// shown), the notice that changes are not being saved, then an ad over it all. Both
// front-ends draw through it, whatever window system made the GL context.
#include <string>

#include "app/desktop/Batch2D.h"
#include "app/desktop/FontAtlas.h"
#include "app/desktop/TextRenderer.h"
#include "app/desktop/TextureCache.h"
#include "app/desktop/UiRenderer.h"
#include "app/desktop/WorldRenderer.h"
#include "app/desktop/WorldTarget.h"
#include "app/desktop/ZonePointer.h"

namespace td {

class Button;
class Engine;
struct AdOverlay;

struct Renderers {
    TextureCache textures;
    FontAtlas fonts;
    Batch2D batch;
    TextRenderer text{fonts};
    WorldRenderer world{textures};
    UiRenderer ui{batch, text, textures};
    ZonePointer pointer;
    WorldTarget worldTarget;
    explicit Renderers(const std::string& dataDir) : textures(dataDir) { world.setFonts(&fonts); }  // the signs' words

    // One frame of everything into a drawable of `size` pixels; below a `worldScale` of 1 the
    // world is drawn that much smaller and stretched over the window (RenderScale.h), the
    // interface still at full size. At 1 the world goes straight to the window.
    void drawFrame(Engine& engine, const AdOverlay& ads, const Button* pressed, const Button* focused, Vec2 size,
                   float dt, float worldScale = 1.0f);
    // Whether the frame last drawn moves on its own while the world stands still (figures, a
    // swinging door, the bobbing pointer, a full-screen ad's countdown, a toast): the next
    // frame differs from it.
    bool moving = false;
};

}  // namespace td
