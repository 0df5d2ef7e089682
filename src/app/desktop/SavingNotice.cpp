#include "app/desktop/SavingNotice.h"

#include <algorithm>

#include "app/desktop/Batch2D.h"
#include "app/desktop/TextRenderer.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Store.h"
#include "platform/Ui.h"

namespace td {

void drawSavingNotice(Engine& engine, Vec2 screen, Batch2D& batch, TextRenderer& text) {
    const Store* store = engine.store();
    if (!store || store->savingFault().empty()) return;
    const auto* texts = engine.services().get<Localization>();
    const std::string words = texts ? texts->textOf("progressNotSaved") : "";
    if (words.empty()) return;
    const float u = referenceScale(screen, {1280.0f, 720.0f});
    // The bottom left corner, small and see-through: the day's title, the pause button and a
    // banner at the top keep their places.
    const float width = std::min(screen.x * 0.4f, 300.0f * u);
    const PixelRect r{{12 * u, screen.y - 34 * u}, {12 * u + width, screen.y - 8 * u}};
    batch.roundedRect(r, {0.55f, 0.12f, 0.1f, 0.75f}, 16 * u);
    TextStyle style;
    style.pixelSize = 15 * u;
    style.color = {1, 1, 1, 0.95f};
    style.align.horizontal = HorizontalAlign::Center;
    text.draw(batch, words, r.inset(6 * u), style);
}

}  // namespace td
