/*
 * Registers the component's four public fields under the names by which scene data sets them.
 */
#include "platform/MeshRenderer.h"

#include "platform/Registry.h"

namespace td {

TD_COMPONENT(MeshRenderer) {
    cls.field("shape", &MeshRenderer::shape)
        .field("model", &MeshRenderer::model)
        .field("materials", &MeshRenderer::materials)
        .field("uvRect", &MeshRenderer::uvRect);
}

}  // namespace td
