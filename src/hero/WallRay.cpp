#include "hero/WallRay.h"

#include "combat/heroattack.h"
#include "core/ComponentByName.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Radar.h"
#include "level/GameDialogs.h"

namespace game {

using namespace engine;

namespace {
void SendFromMainCamera(const char* message) { GameObject::FindWithTag("MainCamera")->SendMessageUpwards(message); }
}  // namespace

void WallRay::Start() { heroattack::EnemyCount = 0; }

void WallRay::Update() {
    // The offset is added unrotated, while the ray's direction turns with the object.
    if (!Physics::Raycast(transform().position() + FrontOffSets, transform().forward(), hit, kReach)) return;
    GameObject& point = hit.gameObject();
    if (point.name() == "DP" && heroattack::EnemyCount == kKillsToClimb) BeginFinale(point);
}

void WallRay::BeginFinale(GameObject& point) {
    joystick->SetActive(false);
    // With the point inactive the ray no longer meets it, so the finale is not started again on
    // the next frame.
    point.SetActive(false);
    // Child 2 is left as it is.
    for (int child : {0, 1, 3, 4}) vornel->transform().GetChild(child)->gameObject().SetActive(false);
    vornel->GetComponent<Radar>()->SetEnabled(false);
    btns->SetActive(false);
    vorneldummy1->SetActive(true);
    SendFromMainCamera("SetTar3");
    vorneldummy1->GetComponent<Animation>()->CrossFade("climbing");
    StartSequence("Jumping");
}

// The level is won 12.4 s after the figure reaches the climbing point.
Sequence WallRay::Jumping() {
    co_await Wait(6);
    SetBehaviourEnabled(*vorneldummy1, "CharterScript1", false);
    vorneldummy1->SetActive(false);
    vorneldummy2->SetActive(true);
    co_await Wait(0.5);
    SendFromMainCamera("SetTar4");
    vorneldummy2->transform().SetPosition(vorneldummy2->transform().position() + glm::vec3(0.0f, 0.2f, 4.0f));
    vorneldummy2->GetComponent<Animation>()->CrossFade("jump");
    co_await Wait(1);
    // The body exists for 1.4 s only, leaving the double to physics during the jump; it is removed
    // before the dance.
    vorneldummy2->AddComponent<Rigidbody>();
    co_await Wait(1.4);
    Destroy(*vorneldummy2->GetComponent<Rigidbody>());
    co_await Wait(0.5);
    vorneldummy2->GetComponent<Animation>()->CrossFade("dance");
    co_await Wait(3);
    GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>()->Dia_Success();
}

void WallRay::reflect(Reflection<WallRay>& r) {
    r.field("FrontOffSets", &WallRay::FrontOffSets);
    r.field("joystick", &WallRay::joystick);
    r.field("vornel", &WallRay::vornel);
    r.field("vorneldummy1", &WallRay::vorneldummy1);
    r.field("vorneldummy2", &WallRay::vorneldummy2);
    r.field("btns", &WallRay::btns);
    r.sequence("Jumping", &WallRay::Jumping);
}
REGISTER_COMPONENT(WallRay)

}  // namespace game
