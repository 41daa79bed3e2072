/*
 * A bullet's first touch schedules the delayed removal of the struck object itself; the bullet is
 * left alone here and other tags are ignored.
 */
#include "combat/CollisionDetection.h"

namespace game {

void CollisionDetection::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject().CompareTag("Bullet")) engine::Destroy(gameObject(), 0.8);
}

void CollisionDetection::reflect(engine::Reflection<CollisionDetection>&) {}
REGISTER_COMPONENT(CollisionDetection)

}  // namespace game
