#pragma once
// The name of whoever speaks, on a small plate standing on the dialogue box's top edge: under
// the speaker where the box knows who it is and the view shows them (day 1's designer and
// boss, side by side), else at the box's left. One layout for the renderer and the layout
// checks.
#include <optional>
#include <string>

#include "app/desktop/Batch2D.h"
#include "app/desktop/TextRenderer.h"

namespace td {

class Engine;
class GameObject;

// The name of whoever speaks on a dialogue box (an object with a running typewriter that
// knows its speaker), in the player's language, or empty.
std::string speakerOf(const GameObject& box);

struct NamePlateLook {
    PixelRect plate, textBox;
    TextStyle style;
};

// Where on the screen (x, pixels) the box's speaking figure stands, when the box knows it and
// the world's camera shows it.
std::optional<float> speakerScreenX(Engine& engine, const GameObject& box, Vec2 screen);

// `under`: the x the plate centres on (kept within the box), or the box's left.
NamePlateLook namePlate(const PixelRect& box, float scale, float textScale, TextRenderer& text, const std::string& name,
                        std::optional<float> under = std::nullopt);
void drawNamePlate(Batch2D& batch, TextRenderer& text, const NamePlateLook& look, const std::string& name, float alpha);

}  // namespace td
