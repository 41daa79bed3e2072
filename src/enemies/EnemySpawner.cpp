#include "enemies/EnemySpawner.h"

namespace game {
REGISTER_COMPONENT(EnemySpawner)
}  // namespace game
