/*
 * Drives a gunman frame by frame: it settles on the ground, then either walks toward Target or
 * stands firing, as farDist decides. The check for noticing the hero comes last, so it sees the
 * position after the move. isHit then holds further notices back until the Decrease sequence
 * clears it.
 */
#include "enemies/StillEnemy.h"

#include <glm/geometric.hpp>

#include "engine/Time.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "hero/PlayerHealthScript.h"

namespace game {

using namespace engine;

namespace {
constexpr float kFade = 0.3f;
constexpr float kWalkSpeed = 0.9f;    // units per second
constexpr float kGroundRay = 10.0f;
// With a 0.02 s frame the gunman is set 0.002 units above the ground hit.
constexpr float kGroundLift = 0.1f;   // per second of frame time
constexpr double kNoticeRearm = 3.0;  // seconds
}  // namespace

void StillEnemy::Start() {
    isHit = false;
    Target = GameObject::FindWithTag("Player");
    PHS = GameObject::FindObjectOfType<PlayerHealthScript>();
    CrossFadeWalk();
}

void StillEnemy::Update() {
    CrossFadeWalk();
    KeepOnGround();
    const glm::vec3 hero = Target->transform().position();
    // Uses the gunman's own height, so a hero standing higher or lower does not tip its aim while
    // it fires.
    const glm::vec3 lookPoint(hero.x, transform().position().y, hero.z);
    if (glm::distance(transform().position(), hero) > farDist)
        Walk(lookPoint);
    else
        Fire(lookPoint);
    NoticeHero();
}

void StillEnemy::CrossFadeWalk() { Myself->GetComponent<Animation>()->CrossFade(animationPlay, kFade); }

void StillEnemy::KeepOnGround() {
    if (!Physics::Raycast(transform().position(), {0, -1, 0}, hit, kGroundRay)) return;
    // Other colliders below leave the height as it is, as does a ray that meets nothing.
    if (hit.gameObject().CompareTag("scene"))
        transform().SetPosition(hit.point + glm::vec3(0, kGroundLift * Time::deltaTime(), 0));
}

void StillEnemy::Walk(glm::vec3 lookPoint) {
    GetComponent<Animation>()->Play(animationPlay);
    ShowSpark(false);
    const glm::vec3 from = transform().position();
    const glm::vec3 to = Target->transform().position();
    const float step = kWalkSpeed * Time::deltaTime();
    const float left = glm::distance(from, to);
    // A 0.02 s frame allows 0.018 units. When no more than that is left the gunman lands on the
    // target, which also avoids dividing by zero.
    transform().SetPosition(left <= step ? to : from + (to - from) / left * step);
    TurnTo(lookPoint);
    // Cuts off a shooting sound still playing from when the hero was in range.
    GetComponent<AudioSource>()->Stop();
}

void StillEnemy::Fire(glm::vec3 lookPoint) {
    Ref<Animation> anim = GetComponent<Animation>();
    anim->Play("Fire_standing");
    Ref<AudioSource> audio = GetComponent<AudioSource>();
    // Waiting for an idle source lets the sound play out instead of restarting every frame. The
    // spark lit here stays on until Walk puts it out.
    if (!audio->isPlaying() && anim->isPlaying()) {
        audio->clip = enemyshootingSound;
        audio->Play();
        Debug::Log("Out Side");
        ShowSpark(true);
    }
    TurnTo(lookPoint);
}

// Measured again after the move.
void StillEnemy::NoticeHero() {
    // Stricter than the test in Update: at exactly farDist the gunman fires but does not notice.
    // While the hero stays near, a notice recurs about every 3 seconds.
    if (glm::distance(transform().position(), Target->transform().position()) < farDist && !isHit) {
        Debug::Log("Enter in the Area");
        StartSequence("Decrease");
        isHit = true;
    }
}

void StillEnemy::ShowSpark(bool on) {
    if (fireSpark) fireSpark->SetActive(on);
}

void StillEnemy::TurnTo(glm::vec3 lookPoint) {
    // LookAt needs a direction, and there is none when the point coincides with the gunman.
    if (glm::distance(lookPoint, transform().position()) > 1e-5f) transform().LookAt(lookPoint);
}

Sequence StillEnemy::Decrease() {
    co_await Wait(kNoticeRearm);
    isHit = false;
}

void StillEnemy::reflect(Reflection<StillEnemy>& r) {
    r.field("Myself", &StillEnemy::Myself);
    r.field("farDist", &StillEnemy::farDist);
    r.field("animationPlay", &StillEnemy::animationPlay);
    r.field("fireSpark", &StillEnemy::fireSpark);
    r.field("enemyshootingSound", &StillEnemy::enemyshootingSound);
    r.field("Target", &StillEnemy::Target);
    r.field("isHit", &StillEnemy::isHit);
    r.field("PHS", &StillEnemy::PHS);
    // Registered under the name NoticeHero starts it by.
    r.sequence("Decrease", &StillEnemy::Decrease);
}
REGISTER_COMPONENT(StillEnemy)

}  // namespace game
