// What the hero's contacts do: blows on enemies, police and the cellmate, the tools on doors and
// walls, and the pickups the character controller runs into. The per-scene tables decide; the
// deeds they name are here.
#include <glm/vec3.hpp>

#include "combat/HitFlash.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "engine/Time.h"
#include "enemies/EnemyController.h"
#include "hero/DoorRotate.h"
#include "hero/HeroContactTables.h"
#include "hero/HeroController.h"

namespace game {

using namespace engine;
using namespace hero_rules;

namespace {
constexpr float kDoorPush = 80.0f;
constexpr float kWallPush = 200.0f;
constexpr int kBlowsPerWall = 2;
constexpr int kWallPieces = 3;
constexpr double kBloodLifetime = 1.0;
constexpr double kSparksLifetime = 0.1;
constexpr double kCellmateReel = 1.0;

AudioSource& AudioOf(const GameObject& o) { return *o.GetComponent<AudioSource>(); }
}  // namespace

// A move lands on one body only: the foe it was turned to when he stands in reach, else the first
// foe its limbs or body touch. A punch at a guard does not also count on the cellmate beside him.
void HeroController::OnCollisionEnter(const Collision& collision) {
    GameObject& party = collision.gameObject();
    if (Strikes() && IsFoe(party) && !LandsThisMove(party)) return;
    ApplyRules(kCollisionStart, &party);
}

bool HeroController::IsFoe(const GameObject& party) { return party.tag() == "Enemy" || party.tag() == "PoliceMan"; }

bool HeroController::LandsThisMove(GameObject& party) {
    if (moveLanded_) return false;
    if (aimedAt_ && aimedAt_.get() != &party) return false;
    moveLanded_ = true;
    return true;
}

void HeroController::OnCollisionExit(const Collision& collision) { ApplyRules(kCollisionEnd, &collision.gameObject()); }
void HeroController::OnTriggerEnter(Collider& other) { ApplyRules(kTriggerEnter, &other.gameObject()); }
void HeroController::OnTriggerExit(Collider& other) { ApplyRules(kTriggerExit, &other.gameObject()); }
void HeroController::OnControllerColliderHit(const ControllerColliderHit& hit) {
    ApplyRules(kControllerHit, &hit.gameObject());
}

// The cellmate must not be beaten to death: its third blow fails the level. A blow lands only
// once he has got over the last one, so quick presses leave time to see the warning.
void HeroController::CellmateBlow(GameObject& cellmate) {
    if (reelingCellmate_) return;
    --lifeenemylevel4;
    Bleed(*bloodparticles, cellmate.transform(), kBloodLifetime);
    const int left = lifeenemylevel4;
    if (left <= 2) MarkStruck(cellmate, 0);
    if (left <= 1) MarkStruck(cellmate, 1);
    if (left <= 0) {
        cellmate.GetComponent<CapsuleCollider>()->SetEnabled(false);
        cellmate.GetComponent<NavMeshAgent>()->SetEnabled(false);
        Animator& a = *cellmate.GetComponent<Animator>();
        a.SetBool("isIdle", false);
        a.Play("Death");
        AudioOf(cellmate).PlayOneShot(hitsound);
        cellmate.transform().GetChild(0)->GetChild(2)->gameObject().GetComponent<Renderer>()->material = newmaterial;
        StartEnding("LevelFail");
    }
}

void HeroController::MarkStruck(GameObject& cellmate, int bodyPart) {
    Animator& a = *cellmate.GetComponent<Animator>();
    a.SetBool("isReact", true);
    a.SetBool("isIdle", false);
    AudioOf(cellmate).PlayOneShot(hitsound);
    HitFlash::On(cellmate);
    cellmate.transform().GetChild(0)->GetChild(bodyPart)->gameObject().GetComponent<Renderer>()->material = newmaterial;
    reelingCellmate_ = &cellmate;
    reelEnds_ = Time::time() + kCellmateReel;
}

void HeroController::Blow(GameObject& struck) {
    struck.GetComponent<Animator>()->Play("Hit");
    AudioOf(struck).PlayOneShot(hitsound);
    HitFlash::On(struck);
    EnemyController& enemy = *struck.GetComponent<EnemyController>();
    enemy.enemylifecount -= 1;
    Bleed(*enemy.bloodparticles, struck.transform(), kBloodLifetime);
}

void HeroController::PushAlongHero(GameObject& object, float force) {
    object.GetComponent<Rigidbody>()->AddForce(transform().forward() * force);
}

void HeroController::CutDoor(GameObject& doorObject) {
    AudioOf(gameObject()).PlayOneShot(cuttingsoound);
    doorObject.GetComponent<Rigidbody>()->isKinematic = false;
    PushAlongHero(doorObject, kDoorPush);
    isDoorCut = true;
    Ref<GameObject> copy = Instantiate(*sparks, sparkspos->transform().position(), sparkspos->transform().rotation());
    Destroy(copy, kSparksLifetime);
}

// Every second blow breaks a wall; the count carries over from one wall to the next.
void HeroController::HammerWall(GameObject& wall) {
    ++wallbreakcount;
    AudioOf(gameObject()).PlayOneShot(wallbreaksound);
    if (wallbreakcount < kBlowsPerWall) return;
    wallbreakcount = 0;
    AudioOf(gameObject()).PlayOneShot(wallbreaksound);
    wall.AddComponent<Rigidbody>();
    PushAlongHero(wall, kWallPush);
    for (int i = 0; i < kWallPieces; ++i) {
        GameObject& piece = wall.transform().GetChild(i)->gameObject();
        piece.AddComponent<BoxCollider>();
        piece.AddComponent<Rigidbody>();
        PushAlongHero(piece, kWallPush);
    }
    isWallBreaked = true;
    wall.GetComponent<BoxCollider>()->SetEnabled(false);
}

void HeroController::OpenDoor(GameObject& doorObject) {
    doorObject.GetComponent<Rigidbody>()->isKinematic = false;
    AudioOf(gameObject()).PlayOneShot(dooropensound);
    doorObject.GetComponent<DoorRotate>()->SetEnabled(true);
}

void HeroController::PickUp(GameObject& item) {
    AudioOf(gameObject()).PlayOneShot(cashcollection);
    Destroy(item);
}

}  // namespace game
