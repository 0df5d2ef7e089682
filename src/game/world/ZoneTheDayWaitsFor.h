#pragma once
// Where the day waits for the player to walk: the nearest live trigger zone whose tag the
// player's character acts on (the zone table's places and the form hand-out). The autoplay
// player walks there; the window points there when the day shows no arrow of its own.
#include <string_view>

#include "platform/Math.h"

namespace td {

class Engine;
class GameObject;

bool zoneTagTheGameKnows(std::string_view tag);
// Null when no such zone is live.
GameObject* zoneTheDayWaitsFor(Engine& engine, Vec3 from);

}  // namespace td
