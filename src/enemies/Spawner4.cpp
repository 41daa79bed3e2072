#include "enemies/Spawner4.h"

namespace game {
REGISTER_COMPONENT(Spawner4)
}  // namespace game
