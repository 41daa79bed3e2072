#include "enemies/Spawner6.h"

namespace game {
REGISTER_COMPONENT(Spawner6)
}  // namespace game
