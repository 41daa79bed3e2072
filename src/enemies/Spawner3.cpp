#include "enemies/Spawner3.h"

namespace game {
REGISTER_COMPONENT(Spawner3)
}  // namespace game
