#pragma once
// Rooms (the Room component) as the camera sees them: a room the camera is outside of, above
// its ceiling or beyond its walls, is shown open, its shell's objects (ceiling, lights, the
// walls' upper parts) left out of the picture; and one room is the one whose corners the
// world's shader shades: the one the camera stands in, else the first.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace td {

class Engine;
class GameObject;
class Room;

class RoomCutaway {
public:
    void update(Engine& engine, Vec3 eye);
    // Whether `o` lies in the shell of a room the camera is outside of.
    bool hides(const GameObject& o) const;
    const Room* shaded() const { return shaded_; }

private:
    std::uint64_t revision_ = ~std::uint64_t{0};
    std::vector<Room*> rooms_;
    std::vector<const GameObject*> open_;  // shells left out this frame
    const Room* shaded_ = nullptr;
};

}  // namespace td
