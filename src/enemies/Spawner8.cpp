#include "enemies/Spawner8.h"

namespace game {
REGISTER_COMPONENT(Spawner8)
}  // namespace game
