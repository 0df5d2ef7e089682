#pragma once
// Shows the player's own hires on the day that starts: the day's dialogue boxes say the lines
// made for them (with their voices and name plates), its labels read likewise, and the people
// who started wear the hires' looks. The day's steps, timings and objects stay as they are;
// only which text, clip and material they show changes (game/state/Hires.h says which).
#include "game/state/Hires.h"

namespace td {

class Engine;
class GameObject;

// Applies `recast` to `root` and everything under it, shown or not.
void castTheDay(Engine& engine, GameObject& root, const hires::Recast& recast);

}  // namespace td
