#pragma once
// How the level director drives a character's waypoint walker: give it a path, enable it.
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

class LevelControl;

// Enables the walker of a character (the walk restarts on its path's start waypoint).
void enableWalker(LevelControl& lc, const Ref<GameObject>& who);
// Makes `path` (an object whose children are the waypoints) the walker's path.
void giveWalkerPath(LevelControl& lc, const Ref<GameObject>& who, GameObject* path);

}  // namespace td
