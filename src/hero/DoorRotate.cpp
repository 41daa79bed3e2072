/*
 * Makes the whole swing in a single frame, with isdooropen as the latch that keeps later frames
 * from turning it again.
 */
#include "hero/DoorRotate.h"

namespace game {

using namespace engine;

void DoorRotate::Start() { isdooropen = false; }

void DoorRotate::Update() {
    if (isdooropen) return;
    isdooropen = true;
    transform().Rotate(glm::vec3(0, 1, 0), kSwingDegrees, Space::Self);
}

void DoorRotate::reflect(Reflection<DoorRotate>& r) { r.field("isdooropen", &DoorRotate::isdooropen); }
REGISTER_COMPONENT(DoorRotate)

}  // namespace game
