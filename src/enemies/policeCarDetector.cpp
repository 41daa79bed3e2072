#include "enemies/policeCarDetector.h"

#include "enemies/charterscript2.h"
#include "engine/DebugDraw.h"

namespace game {

using namespace engine;

void policeCarDetector::Update() {
    const glm::vec3 origin = transform().position() + frontoffSets;
    const glm::vec3 direction = transform().forward();
    DebugDraw::AddLine(origin, origin + direction * kReach, DebugDraw::kRed);
    if (!Physics::Raycast(origin, direction, hit, kReach) || !hit.gameObject().CompareTag("police")) return;
    // The detector rides on the car: stopping means switching off the car's own path walker.
    GetComponentInParent<charterscript2>()->SetEnabled(false);
}

void policeCarDetector::reflect(Reflection<policeCarDetector>& r) {
    r.field("frontoffSets", &policeCarDetector::frontoffSets);
}
REGISTER_COMPONENT(policeCarDetector)

}  // namespace game
