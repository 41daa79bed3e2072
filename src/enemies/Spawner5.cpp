#include "enemies/Spawner5.h"

namespace game {
REGISTER_COMPONENT(Spawner5)
}  // namespace game
