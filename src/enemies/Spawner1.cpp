#include "enemies/Spawner1.h"

namespace game {
REGISTER_COMPONENT(Spawner1)
}  // namespace game
