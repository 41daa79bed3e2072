/*
 * Turns its object to face target1 or target2 on every Update, as targetCounter selects; at any
 * other value the rotation stays as it was.
 */
#include "enemies/targetpod.h"

namespace game {

void targetpod::Start() { targetCounter = 1; }

void targetpod::Update() {
    if (targetCounter == 1) transform().LookAt(target1->transform().position());
    if (targetCounter == 2) transform().LookAt(target2->transform().position());
}

void targetpod::reflect(engine::Reflection<targetpod>& r) {
    r.field("target1", &targetpod::target1);
    r.field("target2", &targetpod::target2);
    r.field("target3", &targetpod::target3);
    r.field("target4", &targetpod::target4);
}
REGISTER_COMPONENT(targetpod)

}  // namespace game
