#pragma once
// The name of whoever speaks, on a small plate standing on the dialogue box's top edge at its
// left. One layout for the renderer and the layout checks.
#include <string>

#include "app/desktop/Batch2D.h"
#include "app/desktop/TextRenderer.h"

namespace td {

class GameObject;

// The name of whoever speaks on a dialogue box (an object with a running typewriter that
// knows its speaker), in the player's language, or empty.
std::string speakerOf(const GameObject& box);

struct NamePlateLook {
    PixelRect plate, textBox;
    TextStyle style;
};

NamePlateLook namePlate(const PixelRect& box, float scale, float textScale, TextRenderer& text,
                        const std::string& name);
void drawNamePlate(Batch2D& batch, TextRenderer& text, const NamePlateLook& look, const std::string& name, float alpha);

}  // namespace td
