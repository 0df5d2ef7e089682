#pragma once
// A discreet pointer to where the day waits for the player, while the player walks and the
// day shows no arrow of its own: a small bobbing arrow above the zone when it is in view, or
// at the screen's edge, turned towards it, when it is not. Drawn only; the days run as they do.
#include <vector>

#include "app/desktop/Batch2D.h"

namespace td {

class Engine;
class GameObject;

struct ZonePointerLook {
    bool visible = false;
    bool inView = false;  // above the zone, pointing down; else at the edge
    Vec2 tip{0.0f};
    Vec2 direction{0.0f, 1.0f};  // where the arrow points, screen space (y down)
};

class ZonePointer {
public:
    ZonePointerLook look(Engine& engine, Vec2 screen);
    // Whether it was drawn (it bobs: the next frame differs).
    bool draw(Engine& engine, Vec2 screen, Batch2D& batch, double realTime);

private:
    void refresh(Engine& engine);
    std::uint64_t revision_ = ~0ull;
    GameObject* player_ = nullptr;
    GameObject* walkingControls_ = nullptr;
    std::vector<GameObject*> daysArrows_;
};

}  // namespace td
