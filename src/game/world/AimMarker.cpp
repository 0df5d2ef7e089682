/*
 * Casts a ray from the main camera through the centre of this object's screen rectangle each frame
 * and keeps the name of what it hits.
 */
#include "game/world/AimMarker.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(AimMarker) { cls.field("reach", &AimMarker::reach).field("label", &AimMarker::label); }

void AimMarker::update() {
    const GameObject* seen = nullptr;
    if (Camera* cam = engine().physics().mainCamera()) {
        const Vec2 at = engine().ui().screenRect(object()).center();
        RaycastHit hit;
        if (engine().physics().raycast(cam->screenPointToRay(at, engine().input().screenSize), reach, ~0u, hit))
            seen = &hit.collider->object();
    }
    // No camera and no hit both give the empty name, which clears the label.
    std::string name = seen ? seen->name() : std::string();
    // The label is written only when the name changes.
    if (name == target_) return;
    target_ = std::move(name);
    if (label) label->setText(target_);
}

}  // namespace td
