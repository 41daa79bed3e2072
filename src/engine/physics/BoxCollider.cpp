/*
 * Registers the box collider's shared fields and its size for reflection.
 */
#include "ColliderFields.h"

namespace engine {

void BoxCollider::reflect(Reflection<BoxCollider>& r) {
    ReflectColliderFields(r);
    r.field("size", &BoxCollider::size);
}
REGISTER_COMPONENT(BoxCollider)

}  // namespace engine
