#pragma once
// What the player sees of the interface, piece by piece: every live widget that puts something
// on screen, with the rectangle it covers there (an image's filled part, a text's laid-out
// lines, the joystick's disc), in drawing order. Computed from the layout and the font's
// metrics alone, without a window, so layout faults (a label under a button, a lock over a
// day number) can be found for any language and screen.
#include <string>
#include <vector>

#include "app/desktop/Batch2D.h"
#include "app/desktop/TextRenderer.h"

namespace td {

class Engine;
class GameObject;

struct DrawnWidget {
    const GameObject* object = nullptr;
    PixelRect rect;
    bool isText = false;
    float alpha = 1.0f;      // the image's or text's own opacity
    bool worldMark = false;  // a mark on the world (the aim cross) that every panel may cover
};

std::vector<DrawnWidget> drawnWidgets(Engine& engine, Vec2 screen, TextRenderer& text, float textScale = 1.0f);

// Two drawn pieces that cover each other by more than `tolerance` pixels each way. Allowed: a
// piece over its own ancestor's picture, a veil that fills its parent over that parent's other
// children, a piece set entirely on an image drawn before it (a label on a plate), and anything
// under a screen-filling backdrop (a modal panel's shade covers what is beneath on purpose:
// what lies under it is only checked against what lies under it too). Pieces without an
// object (the ad overlay's) are drawn over everything and checked against the top layer. A
// mark on the world (the aim cross) may lie under anything drawn after it, and is set on
// nothing: drawn over a panel it covers it.
struct WidgetOverlap {
    DrawnWidget under, over;
};
std::vector<WidgetOverlap> widgetOverlaps(const std::vector<DrawnWidget>& widgets, Vec2 screen, float tolerance = 1.0f);

}  // namespace td
