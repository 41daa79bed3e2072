/*
 * Registers the shared collider fields plus the vertex and triangle lists for reflection.
 */
#include "ColliderFields.h"

namespace engine {

void MeshCollider::reflect(Reflection<MeshCollider>& r) {
    ReflectColliderFields(r);
    r.field("vertices", &MeshCollider::vertices);
    r.field("triangles", &MeshCollider::triangles);
}
REGISTER_COMPONENT(MeshCollider)

}  // namespace engine
