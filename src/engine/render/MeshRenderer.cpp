/*
 * Reflects a mesh renderer's shape on top of the shared renderer fields.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::reflect(Reflection<MeshRenderer>& r) {
    reflectRenderer(r);
    r.field("shape", &MeshRenderer::shape);
}
REGISTER_COMPONENT(MeshRenderer)

}  // namespace engine
