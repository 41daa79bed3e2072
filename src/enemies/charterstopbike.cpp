/*
 * Gives the path walker base a bike's settings. Its marker is matched by tag, not by name, and the
 * reset covers only the class-wide state, never speed.
 */
#include "enemies/charterstopbike.h"

namespace game {

using namespace engine;

namespace {
constexpr WalkerForm kForm{3.0f, MarkerKind::Tag, "enemystop", PathReturn::PingPong};
}  // namespace

const WalkerForm& charterstopbike::form() const { return kForm; }

void charterstopbike::ResetClassFields() {
    lifeBarChecker = false;
    timeSpawn = 0;
}

void charterstopbike::reflect(Reflection<charterstopbike>& r) {
    ReflectPath(r);
    r.field("speed", &charterstopbike::speed);
}
REGISTER_COMPONENT(charterstopbike)

}  // namespace game
