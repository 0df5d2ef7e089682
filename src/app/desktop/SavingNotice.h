#pragma once
// The small notice in a corner of the window while the game's changes cannot be saved (the
// disk is full, another copy of the game holds the store): the game plays on from memory, so
// the notice takes no input and covers nothing that can be pressed; it goes once a write
// reaches the disk again.
#include "platform/Math.h"

namespace td {

class Batch2D;
class Engine;
class TextRenderer;

// Draws the notice when the run's store says its changes are held in memory only.
void drawSavingNotice(Engine& engine, Vec2 screen, Batch2D& batch, TextRenderer& text);

}  // namespace td
