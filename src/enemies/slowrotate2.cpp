/*
 * Turns its object on every Update by the shared bySpeed rule, using the reflected rotateSpeed.
 */
#include "enemies/slowrotate2.h"

#include "enemies/SpinRates.h"

namespace game {

using namespace engine;

void slowrotate2::Update() { Spin(transform(), spin::bySpeed, rotateSpeed); }

void slowrotate2::reflect(Reflection<slowrotate2>& r) {
    r.field("rotateSpeed", &slowrotate2::rotateSpeed);
}
REGISTER_COMPONENT(slowrotate2)

}  // namespace game
