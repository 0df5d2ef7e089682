#pragma once
// Sprites that have no picture under data/textures/sprites/ are drawn: a sprite whose name
// says what it is (pause, home, restart, lock, sound on/off, ...) gets a drawn icon on a
// rounded tile, any other a plain rounded tile in the image's colour.
#include <string>
#include <string_view>
#include <vector>

#include "app/desktop/Batch2D.h"

namespace td {

enum class IconKind { None, Pause, Play, Home, Restart, Close, Lock, Star, FastForward, SwitchOn, SwitchOff, Sound, Check };

// Words of a sprite name: "soundOff_btn" -> sound, off, btn.
std::vector<std::string> nameWords(std::string_view name);
IconKind iconFor(std::string_view spriteName);

// Draws the icon (with its tile) filling `r`, tinted by `color`.
void drawIcon(Batch2D& batch, IconKind kind, const PixelRect& r, Vec4 color);

}  // namespace td
