/*
 * Turns its object on every Update to face the target that targetCounter selects.
 */
#include "enemies/targetpod1.h"

namespace game {

// The counter is static, so each turret that starts sets it back to 1 for all of them.
void targetpod1::Start() { targetCounter = 1; }

void targetpod1::Update() {
    if (targetCounter == 1) transform().LookAt(target1->transform().position());
    if (targetCounter == 2) transform().LookAt(target2->transform().position());
    if (targetCounter == 3) transform().LookAt(target3->transform().position());
}

void targetpod1::reflect(engine::Reflection<targetpod1>& r) {
    r.field("target1", &targetpod1::target1);
    r.field("target2", &targetpod1::target2);
    r.field("target3", &targetpod1::target3);
    r.field("target4", &targetpod1::target4);
}
REGISTER_COMPONENT(targetpod1)

}  // namespace game
