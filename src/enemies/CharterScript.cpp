/*
 * Gives the path walker its settings for this form and prepares the class-wide state that its
 * walkers share.
 */
#include "enemies/CharterScript.h"

namespace game {

using namespace engine;

namespace {
constexpr WalkerForm kForm{3.0f, MarkerKind::Name, "ZoombieStop", PathReturn::PingPong};
}  // namespace

const WalkerForm& CharterScript::form() const { return kForm; }

void CharterScript::ResetClassFields() {
    const int scene = SceneManager::activeSceneIndex();
    for (const SpeedRow& row : kSpeedByScene)
        if (row.scene == scene) speed = row.speed;
    // Static fields outlive a scene, so counts and flags from the previous level would carry over
    // without this reset.
    gernatecount = 0;
    lifeBarChecker = false;
    timeSpawn = 0;
}

Sequence CharterScript::death() { return DieByGrenade(gernatecount); }

void CharterScript::reflect(Reflection<CharterScript>& r) {
    ReflectPath(r);
    r.sequence("death", &CharterScript::death);
}
REGISTER_COMPONENT(CharterScript)

}  // namespace game
