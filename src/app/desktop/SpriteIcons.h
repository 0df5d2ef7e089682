#pragma once
// Sprites that have no picture under data/textures/sprites/ are drawn: a sprite whose name
// says what it is (pause, home, restart, lock, sound on/off, ...) gets a drawn icon on a
// rounded tile, any other a plain rounded tile in the image's colour.
#include "app/desktop/Batch2D.h"
#include "app/desktop/IconNames.h"

namespace td {

// Draws the icon (with its tile) filling `r`, tinted by `color`.
void drawIcon(Batch2D& batch, IconKind kind, const PixelRect& r, Vec4 color);

}  // namespace td
