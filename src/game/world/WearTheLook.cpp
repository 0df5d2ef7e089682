/*
 * Looks up each name of the look and puts the material found into the figure's slot of the same
 * index.
 */
#include "game/world/WearTheLook.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"

namespace td {

void wearTheLook(Engine& engine, const GameObject& obj, MeshRenderer& figure, const Look& look) {
    auto& worn = figure.materials.items;
    if (worn.empty()) worn.assign(look.size(), nullptr);
    // The shorter list sets the end: a figure with two materials takes the first two names, and
    // slots past the look's three stay as they are.
    for (std::size_t i = 0; i < look.size() && i < worn.size(); ++i) {
        if (Material* m = engine.findMaterial(look[i]))
            worn[i] = m;
        else
            engine.warnOnce(&figure, obj.path() + ": no material " + std::string(look[i]) + " for a hire's look");
    }
}

}  // namespace td
