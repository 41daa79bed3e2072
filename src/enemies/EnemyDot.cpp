/*
 * Takes x from the followed object each frame and keeps this object's own y and z, so height and
 * depth never change.
 */
#include "enemies/EnemyDot.h"

namespace game {

void EnemyDot::Update() {
    const glm::vec3 own = transform().position();
    vec = glm::vec3(enemyDot->transform().position().x, own.y, own.z);
    transform().SetPosition(vec);
}

void EnemyDot::reflect(engine::Reflection<EnemyDot>& r) {
    r.field("enemyDot", &EnemyDot::enemyDot);
    r.field("vec", &EnemyDot::vec);
}
REGISTER_COMPONENT(EnemyDot)

}  // namespace game
