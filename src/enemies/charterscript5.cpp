/*
 * Gives the path walker base a zombie's marker, shared speed and grenade death, which runs in the
 * base with this class's own counter.
 */
#include "enemies/charterscript5.h"

namespace game {

using namespace engine;

namespace {
constexpr WalkerForm kForm{3.0f, MarkerKind::Name, "ZoombieStop", PathReturn::PingPong};
}  // namespace

const WalkerForm& charterscript5::form() const { return kForm; }

void charterscript5::ResetClassFields() {
    // Speed is static too, so a change would otherwise outlast the reset.
    speed = 2.0f;
    gernatecount = 0;
    lifeBarChecker = false;
    timeSpawn = 0;
}

Sequence charterscript5::death() { return DieByGrenade(gernatecount); }

void charterscript5::reflect(Reflection<charterscript5>& r) {
    ReflectPath(r);
    r.sequence("death", &charterscript5::death);
}
REGISTER_COMPONENT(charterscript5)

}  // namespace game
