/*
 * Sets up the shared path walker to loop without a marker, at a speed held by each object rather
 * than class-wide.
 */
#include "enemies/CharterScript1.h"

namespace game {

using namespace engine;

namespace {
constexpr WalkerForm kForm{6.0f, MarkerKind::None, "", PathReturn::LoopToStart};
}  // namespace

const WalkerForm& CharterScript1::form() const { return kForm; }

void CharterScript1::reflect(Reflection<CharterScript1>& r) {
    ReflectPath(r);
    r.field("speed", &CharterScript1::speed);
}
REGISTER_COMPONENT(CharterScript1)

}  // namespace game
