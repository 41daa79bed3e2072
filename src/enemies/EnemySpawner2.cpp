#include "enemies/EnemySpawner2.h"

namespace game {
REGISTER_COMPONENT(EnemySpawner2)
}  // namespace game
