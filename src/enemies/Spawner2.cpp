#include "enemies/Spawner2.h"

namespace game {
REGISTER_COMPONENT(Spawner2)
}  // namespace game
