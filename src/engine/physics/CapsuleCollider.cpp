/*
 * Registers the capsule's shared collider fields, then its radius, height and the index of its
 * long axis.
 */
#include "ColliderFields.h"

namespace engine {

void CapsuleCollider::reflect(Reflection<CapsuleCollider>& r) {
    ReflectColliderFields(r);
    r.field("radius", &CapsuleCollider::radius);
    r.field("height", &CapsuleCollider::height);
    r.field("direction", &CapsuleCollider::direction);
}
REGISTER_COMPONENT(CapsuleCollider)

}  // namespace engine
