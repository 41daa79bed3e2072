#include "enemies/Spawner9.h"

namespace game {
REGISTER_COMPONENT(Spawner9)
}  // namespace game
