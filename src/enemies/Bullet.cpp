/*
 * Start stamps the real-time clock and Update checks that stamp before it moves the bullet, so
 * expiry and flight run on separate clocks.
 */
#include "enemies/Bullet.h"

#include "engine/Time.h"

namespace game {

using namespace engine;

namespace {
constexpr double kLifetime = 2.0;  // real seconds
constexpr float kCreep = 0.8f;     // units per second of game time
}  // namespace

void Bullet::Start() { startTime = static_cast<float>(Time::realtimeSinceStartup()); }

void Bullet::Update() {
    if (Time::realtimeSinceStartup() - startTime >= kLifetime) {
        Destroy(gameObject());
        // Destroy does not leave this method, so the return keeps an expired bullet from moving
        // once more.
        return;
    }
    transform().Translate({0, 0, kCreep * Time::deltaTime()}, Space::Self);
}

void Bullet::reflect(Reflection<Bullet>& r) { r.field("startTime", &Bullet::startTime); }
REGISTER_COMPONENT(Bullet)

}  // namespace game
