/*
 * Stores a material's texture offset and traces every call, even an unchanged value.
 */
#include "platform/Material.h"

#include "platform/Engine.h"

namespace td {

void Material::setOffset(Vec2 offset) {
    offset_ = offset;
    engine_.trace().event("offset").str("material", name_).num("x", offset.x).num("y", offset.y);
}

}  // namespace td
