#include "hero/flww.h"

namespace game {
REGISTER_COMPONENT(flww)
}  // namespace game
