#pragma once
// The fields every collider class registers.
#include "engine/physics/Physics.h"

namespace engine {

template <class T>
void ReflectColliderFields(Reflection<T>& r) {
    r.field("isTrigger", &Collider::isTrigger);
    r.field("center", &Collider::center);
}

}  // namespace engine
