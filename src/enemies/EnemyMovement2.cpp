/*
 * Looks up the hero once, then each frame tests the distance and takes a step toward him.
 */
#include "enemies/EnemyMovement2.h"

#include <glm/geometric.hpp>

#include "engine/Time.h"

namespace game {

using namespace engine;

void EnemyMovement2::Awake() { myTransform = &transform(); }

// An object with this tag must exist by now; the lookup is not repeated.
void EnemyMovement2::Start() { target = &GameObject::FindWithTag("Player")->transform(); }

void EnemyMovement2::Update() {
    const glm::vec3 heroPosition = target->position();
    const float distance = glm::distance(myTransform->position(), heroPosition);
    // Both bounds are inclusive: with 2 and 10 it walks at exactly 2 or 10 but stands at 1.9.
    if (distance < static_cast<float>(minRange) || distance > static_cast<float>(maxRange)) return;
    Debug::Log("enemies close");
    // Turning comes first because the step follows the object's own forward axis.
    myTransform->LookAt(heroPosition);
    myTransform->Translate(glm::vec3(0, 0, 1) * Time::deltaTime(), Space::Self);
}

void EnemyMovement2::reflect(Reflection<EnemyMovement2>& r) {
    r.field("maxRange", &EnemyMovement2::maxRange);
    r.field("minRange", &EnemyMovement2::minRange);
}
REGISTER_COMPONENT(EnemyMovement2)

}  // namespace game
