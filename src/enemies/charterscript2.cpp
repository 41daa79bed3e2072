/*
 * Gives the path walker base a car's marker name and the reset of its class-wide state; speed and
 * tag stay per car and are set through reflection.
 */
#include "enemies/charterscript2.h"

namespace game {

using namespace engine;

namespace {
constexpr WalkerForm kForm{3.0f, MarkerKind::Name, "boxend", PathReturn::PingPong};
}  // namespace

const WalkerForm& charterscript2::form() const { return kForm; }

void charterscript2::ResetClassFields() {
    lifeBarChecker = false;
    timeSpawn = 0;
}

void charterscript2::reflect(Reflection<charterscript2>& r) {
    ReflectPath(r);
    r.field("speed", &charterscript2::speed);
    r.field("tag", &charterscript2::tag);
}
REGISTER_COMPONENT(charterscript2)

}  // namespace game
