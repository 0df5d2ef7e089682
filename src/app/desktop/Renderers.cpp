/*
 * Draws one frame back to front: the world, straight to the window or through a smaller target,
 * then the 2D layers, which blend over it in call order.
 */
#include "app/desktop/Renderers.h"

#include "app/desktop/AdOverlay.h"
#include "app/desktop/Gl.h"
#include "app/desktop/SavingNotice.h"
#include "app/runner/ShownLanguage.h"
#include "platform/Engine.h"

namespace td {

void Renderers::drawFrame(Engine& engine, const AdOverlay& ads, const Button* pressed, const Button* focused, Vec2 size,
                          float dt, float worldScale) {
    using namespace gl;
    textures.setLanguage(shownLanguage(engine));  // the menu may have changed it since the last frame
    glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
    // The camera's shape is the window's whatever size the world is drawn at.
    const bool scaled = worldScale < 1.0f && worldTarget.begin(WorldTarget::scaledSize(size, worldScale));
    world.draw(engine, size, dt);
    // Must come before the 2D layers, which are drawn at window size on top of the stretched
    // world.
    if (scaled) worldTarget.present(size);
    glEnable(GL_BLEND);
    // Alpha has its own source factor of one: half-opaque over opaque stays at 0.5 + 0.5 = 1,
    // where the colour's factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch.begin(size);
    const bool pointerShown = pointer.draw(engine, size, batch, engine.clock().realTime);
    ui.draw(engine, size, pressed);
    if (focused) ui.drawFocus(engine, size, *focused);
    drawSavingNotice(engine, size, batch, text);
    drawAdOverlay(ads, size, engine.clock().realTime, batch, text);
    moving = world.moving() || pointerShown || ads.covering() || ads.toastSecondsLeft > 0.0;
}

}  // namespace td
