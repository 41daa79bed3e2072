/*
 * Reflects a sphere collider's radius after the fields that colliders share.
 */
#include "ColliderFields.h"

namespace engine {

void SphereCollider::reflect(Reflection<SphereCollider>& r) {
    ReflectColliderFields(r);
    r.field("radius", &SphereCollider::radius);
}
REGISTER_COMPONENT(SphereCollider)

}  // namespace engine
