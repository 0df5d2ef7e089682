/*
 * Steps the texture offset of the renderer's second material from row to row on a timer, starting
 * over after the last row.
 */
#include "game/world/offsetChange.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(offsetChange) {
    cls.field("indexy", &offsetChange::indexy)
        .field("indexx", &offsetChange::indexx)
        .step("MaterialChange", &offsetChange::MaterialChange);
}

Material* offsetChange::screenMaterial() const {
    auto* renderer = object().get<MeshRenderer>();
    Material* material = renderer ? renderer->material(1) : nullptr;
    if (!material)
        engine().warnOnce(this, "offsetChange on " + object().path() + ": needs a renderer with two materials");
    return material;
}

void offsetChange::start() {
    if (Material* m = screenMaterial()) m->setOffset({indexx, indexy});
    // The first step comes one second after the start, the following ones every two seconds.
    repeat(&offsetChange::MaterialChange, 1.0, 2.0);
}

void offsetChange::MaterialChange() {
    indexy = indexy - kRowStep;
    if (indexy > kLastRow)
        if (Material* m = screenMaterial()) m->setOffset({indexx, indexy});
    // Starting over sets no offset itself: the material keeps the previous row for this tick, and
    // the next tick takes one step off kRestartRow before showing it.
    if (indexy <= kLastRow) {
        indexx = 0.0f;
        indexy = kRestartRow;
    }
}

}  // namespace td
