#include "enemies/Spawner7.h"

namespace game {
REGISTER_COMPONENT(Spawner7)
}  // namespace game
