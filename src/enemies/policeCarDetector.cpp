#include "enemies/policeCarDetector.h"

#include "core/ComponentByName.h"
#include "engine/DebugDraw.h"

namespace game {

using namespace engine;

void policeCarDetector::Update() {
    const glm::vec3 origin = transform().position() + frontoffSets;
    const glm::vec3 direction = transform().forward();
    DebugDraw::AddLine(origin, origin + direction * kReach, DebugDraw::kRed);
    if (!Physics::Raycast(origin, direction, hit, kReach) || !hit.gameObject().CompareTag("police")) return;
    Ref<Behaviour> walker = FindBehaviourInParent(hit.gameObject(), "charterscript2");
    walker->SetEnabled(false);
}

void policeCarDetector::reflect(Reflection<policeCarDetector>& r) {
    r.field("frontoffSets", &policeCarDetector::frontoffSets);
}
REGISTER_COMPONENT(policeCarDetector)

}  // namespace game
