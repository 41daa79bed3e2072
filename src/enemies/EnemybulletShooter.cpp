/*
 * Turns a key press into a moving bullet, using the stored time of the last shot to limit the
 * rate.
 */
#include "enemies/EnemybulletShooter.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"

namespace game {

using namespace engine;

namespace {
constexpr double kReload = 0.5;       // seconds between shots
constexpr float kMuzzleSpeed = 100;   // units per second
}  // namespace

// Counts as a shot, so the first real one also has to wait out the reload.
void EnemybulletShooter::Start() { timetofire = static_cast<float>(Time::time()); }

void EnemybulletShooter::Update() {
    // The comparison is strict: after a shot at 10.0, a press at 10.5 is still refused, and it is
    // not remembered.
    if (!Input::GetKeyDown(KeyCode::Return) || Time::time() <= timetofire + kReload) return;
    Transform& muzzle = spawner->transform();
    Ref<GameObject> shot = Instantiate(*bullet, muzzle.position(), muzzle.rotation());
    // The muzzle sets place and rotation, but the flight direction comes from this object.
    shot->GetComponent<Rigidbody>()->SetVelocity(transform().forward() * kMuzzleSpeed);
    timetofire = static_cast<float>(Time::time());
}

void EnemybulletShooter::reflect(Reflection<EnemybulletShooter>& r) {
    r.field("spawner", &EnemybulletShooter::spawner);
    r.field("bullet", &EnemybulletShooter::bullet);
    r.field("timetofire", &EnemybulletShooter::timetofire);
}
REGISTER_COMPONENT(EnemybulletShooter)

}  // namespace game
