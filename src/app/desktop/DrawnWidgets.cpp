/*
 * Flattens the live widget trees into one list of screen rectangles, then looks in that list for
 * pieces that collide. The walk starts at each running canvas and adds an object's own pieces
 * before its children's, so a piece's index is also its place in the drawing order. The overlap
 * search rests on that order: it decides which piece of a pair lies under the other and which
 * backdrops separate them.
 */
#include "app/desktop/DrawnWidgets.h"

#include <algorithm>

#include "app/desktop/NamePlate.h"
#include "app/desktop/ObjectiveLine.h"
#include "app/desktop/WidgetText.h"
#include "game/world/AimMarker.h"
#include "game/world/ObjectiveBoard.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ui.h"

namespace td {

namespace {

PixelRect toPixels(const ScreenRect& r) { return {r.min, r.max}; }

struct Walk {
    Engine& engine;
    Vec2 screen;
    TextRenderer& text;
    float textScale;
    std::vector<DrawnWidget> out;

    // The same walk as the renderer's: live widgets, each before its children.
    void visit(GameObject& o, float scale) {
        // Returning here drops the whole subtree, so children of an object that is not live are
        // not visited either.
        if (!o.live()) return;
        const PixelRect r = toPixels(engine.ui().screenRect(o, screen));
        if (o.name() == "joystick") {
            out.push_back({&o, r, false, 1.0f});
            return;
        }
        // A running board speaks for its whole subtree: its own text, images and children are
        // skipped even while it shows nothing.
        if (auto* board = o.get<ObjectiveBoard>(); board && board->running()) {
            if (board->showing()) {
                const ObjectiveLineLook look = objectiveLine(r, scale, textScale, text, board->objective());
                out.push_back({&o, look.plate, false, 0.62f});
            }
            return;
        }
        bool onBackdrop = false;
        if (auto* image = o.get<Image>();
            image && image->running() && image->color.w > 0.0f && image->fillAmount > 0.0f) {
            // The fill grows from the left edge: an image 200 pixels wide starting at x = 100 with
            // a fill of 0.25 ends at x = 150. Amounts above 1 count as 1.
            PixelRect filled = r;
            filled.max.x = r.min.x + r.size().x * std::min(image->fillAmount, 1.0f);
            out.push_back({&o, filled, false, image->color.w, o.get<AimMarker>() != nullptr});
            onBackdrop = true;
        }
        if (auto* t = o.get<Text>(); t && t->running() && !t->text().empty() && t->color.w > 0.0f) {
            // A line being typed takes the place of the whole line, as it is drawn.
            const PixelRect ink = text.inkRect(t->layoutText(), widgetTextBox(r, onBackdrop, scale),
                                               widgetTextStyle(*t, scale, textScale));
            // Text whose laid-out ink has no width covers nothing and is left out.
            if (ink.size().x > 0.0f) out.push_back({&o, ink, true, t->color.w});
        }
        if (const std::string speaker = speakerOf(o); !speaker.empty())
            out.push_back({&o, namePlate(r, scale, textScale, text, speaker, speakerScreenX(engine, o, screen)).plate,
                           false, 0.95f});
        for (GameObject* child : engine.ui().childrenInDrawOrder(o)) visit(*child, scale);
    }
};

// Strict: an object is not its own ancestor, and a null on either side gives false, which pieces
// without an object rely on.
bool isAncestor(const GameObject* a, const GameObject* of) {
    for (const GameObject* p = of ? of->parent() : nullptr; p; p = p->parent())
        if (p == a) return true;
    return false;
}

bool sameRect(const PixelRect& a, const PixelRect& b) {
    return std::abs(a.min.x - b.min.x) < 0.5f && std::abs(a.min.y - b.min.y) < 0.5f &&
           std::abs(a.max.x - b.max.x) < 0.5f && std::abs(a.max.y - b.max.y) < 0.5f;
}

bool inside(const PixelRect& inner, const PixelRect& outer) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
           inner.max.x <= outer.max.x + 0.5f && inner.max.y <= outer.max.y + 0.5f;
}

}  // namespace

std::vector<DrawnWidget> drawnWidgets(Engine& engine, Vec2 screen, TextRenderer& text, float textScale) {
    Walk walk{engine, screen, text, textScale, {}};
    for (Canvas* canvas : engine.ui().canvases())
        if (canvas->running()) walk.visit(canvas->object(), canvas->scaleFor(screen));
    // The list is a member of a local, so without the move it would be copied.
    return std::move(walk.out);
}

std::vector<WidgetOverlap> widgetOverlaps(const std::vector<DrawnWidget>& widgets, Vec2 screen, float tolerance) {
    const PixelRect whole{{0.0f, 0.0f}, screen};
    constexpr float kShade = 0.5f;  // a backdrop at least this opaque hides what is beneath
    // The screen is the inner rectangle here: a backdrop is an image that covers all of it, give
    // or take half a pixel.
    auto backdrop = [&](const DrawnWidget& w) { return w.object && !w.isText && inside(whole, w.rect); };
    // Each piece's layer: how many backdrops were drawn before it; the ad overlay's are on top.
    std::vector<int> layer(widgets.size(), 0);
    int backdrops = 0;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        // Counted before the layer is stored, so a backdrop belongs to the layer it opens. With
        // opaque ones at 3 and 7, pieces 0 to 2 get layer 0, 3 to 6 layer 1 and the rest layer 2.
        if (backdrop(widgets[i]) && widgets[i].alpha >= kShade) ++backdrops;
        layer[i] = backdrops;
    }
    // Needs a second pass, because the top layer is known only once every backdrop has been
    // counted.
    for (std::size_t i = 0; i < widgets.size(); ++i)
        if (!widgets[i].object) layer[i] = backdrops;
    // A veil: an image that covers its parent's rectangle exactly (a locked tile's shade).
    auto veilOver = [&](const DrawnWidget& veil, const DrawnWidget& other) {
        if (veil.isText || !veil.object || !veil.object->parent() || !isAncestor(veil.object->parent(), other.object))
            return false;
        // The parent's first piece that is not text decides; a parent that drew no image has no
        // veil.
        for (const DrawnWidget& p : widgets)
            if (p.object == veil.object->parent() && !p.isText) return sameRect(p.rect, veil.rect);
        return false;
    };
    std::vector<WidgetOverlap> found;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const DrawnWidget& a = widgets[i];
        if (backdrop(a)) continue;
        // Starting past i visits each pair once, with a drawn before b.
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
            const DrawnWidget& b = widgets[j];
            // Also skips an image and the text on the same object, and two pieces that both have
            // no object, since their null pointers are equal.
            if (backdrop(b) || a.object == b.object || layer[i] != layer[j] || a.worldMark) continue;
            // Negative when the pieces are apart. Spans 10 to 50 and 48.5 to 90 share 1.5 pixels,
            // over a tolerance of 1, but the height must exceed it too.
            const float w = std::min(a.rect.max.x, b.rect.max.x) - std::max(a.rect.min.x, b.rect.min.x);
            const float h = std::min(a.rect.max.y, b.rect.max.y) - std::max(a.rect.min.y, b.rect.min.y);
            if (w <= tolerance || h <= tolerance) continue;
            if (isAncestor(a.object, b.object) || isAncestor(b.object, a.object)) continue;
            if (veilOver(a, b) || veilOver(b, a)) continue;
            // One way only: a later piece that swallows an earlier one is still reported.
            if (!a.isText && !b.worldMark && inside(b.rect, a.rect)) continue;  // b is set on a
            found.push_back({a, b});
        }
    }
    return found;
}

}  // namespace td
