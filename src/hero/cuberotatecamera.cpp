#include "hero/cuberotatecamera.h"

namespace game {
REGISTER_COMPONENT(cuberotatecamera)
}  // namespace game
