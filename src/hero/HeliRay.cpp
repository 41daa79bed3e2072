/*
 * Casts one ray a frame; a hit on "crash" swaps the helicopter for a copy of the effect, and other
 * hits go to the subclass hook.
 */
#include "hero/HeliRay.h"

#include "engine/Random.h"

namespace game {

using namespace engine;

void HeliRay::Update() {
    const glm::vec3 direction = transform().TransformDirection(localDirection_);
    // The offset stays in world axes and does not turn with the component, while the direction
    // does.
    if (!Physics::Raycast(transform().position() + frontoffSets, direction, hit, length_)) return;
    GameObject& touched = hit.gameObject();
    if (touched.CompareTag("crash")) Crash();
    else OnOtherHit(touched);
}

void HeliRay::Crash() {
    if (Effect && heli) {
        Ref<GameObject> copy = Instantiate(*Effect, heli->transform().position(), heli->transform().rotation());
        Ref<Rigidbody> heliBody = heli->GetComponent<Rigidbody>();
        Ref<Rigidbody> copyBody = copy->GetComponent<Rigidbody>();
        if (heliBody && copyBody) {
            copyBody->SetVelocity(heliBody->velocity());
            const glm::vec3 spin = QuatToEuler(Random::rotation());
            copyBody->AddTorque(spin * static_cast<float>(Random::Range(100, 2000)));
        }
    }
    // Comes last, because the copy takes its place, rotation and velocity from the helicopter.
    Destroy(heli);
}

}  // namespace game
