/*
 * Runs one enemy as a fixed sequence each frame: wounds and death first, then the death report,
 * then movement or attack. The blows-left counter drives the first two steps and the distance to
 * the hero drives the last. Start must have found the player, the animator and the agent before
 * Update uses them.
 */
#include "enemies/EnemyController.h"

#include <charconv>
#include <string>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "hero/HeroController.h"

namespace game {

using namespace engine;

namespace {
// The shortest text that reads back as the same float ("2.5", "15").
std::string FloatText(float v) {
    // The shortest form of a float fits easily in 32 characters; to_chars writes no terminator, so
    // the string is built from the range up to `end`.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("NaN");
}
constexpr int kDeadMark = 5;  // the counter's value from the frame of the death on
}  // namespace

void EnemyController::Start() {
    edistance = 0;
    deathcheck = false;
    player = GameObject::FindWithTag("Player");
    eanimator = GetComponent<Animator>();
    newagent = GetComponent<NavMeshAgent>();
}

void EnemyController::Update() {
    // Logs the distance measured in the previous frame, since ChaseOrAttack updates it last.
    Debug::Log(FloatText(edistance));
    Wounds();
    ReportDeath();
    ChaseOrAttack();
}

void EnemyController::Wound(int bodyPart) {
    // Body parts are children of the first child, so the order of children in the model decides
    // which part is marked.
    transform().GetChild(0)->GetChild(bodyPart)->gameObject().GetComponent<Renderer>()->material = newmaterial;
}

void EnemyController::Wounds() {
    // The tests accumulate: a count of 2 marks part 0, a count of 1 marks parts 0 and 1, and 0
    // marks all three by way of the death branch.
    if (enemylifecount <= 2) Wound(0);
    if (enemylifecount <= 1) Wound(1);
    if (enemylifecount > 0) return;
    // Raising the counter to 5 takes it out of the wound and death tests, and ReportDeath looks
    // for exactly this value.
    enemylifecount = kDeadMark;
    if (deathcheck) return;
    Wound(2);
    HeroController::KilledEnemyCount += 1;
    // The corpse carries the fallen's name, so that it is drawn in his clothes.
    Ref<GameObject> corpse = Instantiate(*deadcharacter, transform().position(), transform().rotation());
    corpse->SetName(gameObject().name() + " corpse");
    Destroy(gameObject());
    // Set before Update reaches ReportDeath, so the report runs in the same frame as the death.
    deathcheck = true;
}

void EnemyController::ReportDeath() {
    if (!deathcheck || enemylifecount != kDeadMark) return;
    Debug::Log("Enemy Life is " + std::to_string(enemylifecount) + "Enemy Dead " + Debug::BoolText(true));
    Animator& hero = *player->GetComponent<Animator>();
    // Releases the hero from his reaction, which this enemy can no longer end once it is gone.
    hero.SetBool("isReact", false);
    hero.SetBool("isIdle", true);
}

void EnemyController::ChaseOrAttack() {
    const glm::vec3 target = player->transform().position();
    edistance = glm::distance(transform().position(), target);
    Animator& a = *eanimator;
    // Both limits must hold. With a stopping distance of 2, the enemy attacks at 1.5, runs at 10
    // and idles at 16.
    if (edistance <= kChaseDistance && edistance <= newagent->stoppingDistance) {
        for (const char* flag : {"isIdle", "isRun", "isWalk", "isReact"}) a.SetBool(flag, false);
        transform().LookAt(target);
        a.SetBool("isAttack", true);
        return;
    }
    if (edistance <= kChaseDistance) {
        // The destination is renewed every chasing frame because the hero moves.
        newagent->SetDestination(target);
        a.SetBool("isIdle", false);
        a.SetBool("isRun", true);
    } else {
        a.SetBool("isIdle", true);
        a.SetBool("isRun", false);
    }
    for (const char* flag : {"isAttack", "isWalk", "isReact"}) a.SetBool(flag, false);
    // The attack branch returns earlier, so this switches off the second child's sound only while
    // the enemy chases or idles.
    transform().GetChild(1)->gameObject().GetComponent<AudioSource>()->SetEnabled(false);
}

void EnemyController::reflect(Reflection<EnemyController>& r) {
    r.field("enemylifecount", &EnemyController::enemylifecount);
    r.field("newmaterial", &EnemyController::newmaterial);
    r.field("deadcharacter", &EnemyController::deadcharacter);
    r.field("bloodparticles", &EnemyController::bloodparticles);
    r.field("reactsound", &EnemyController::reactsound);
    r.field("player", &EnemyController::player);
    r.field("edistance", &EnemyController::edistance);
    r.field("deathcheck", &EnemyController::deathcheck);
    r.field("eanimator", &EnemyController::eanimator);
    r.field("newagent", &EnemyController::newagent);
}
REGISTER_COMPONENT(EnemyController)

}  // namespace game
