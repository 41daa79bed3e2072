#include "hero/JoystickEvent.h"

#include <array>
#include <cmath>

#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "hero/HeroController.h"
#include "hero/HeroRuleTypes.h"
#include "hero/herohealth.h"

namespace game {

using namespace engine;
using hero_rules::In;
using hero_rules::kEveryScene;
using hero_rules::SceneSet;

namespace {
// Each frame, in order: a row whose flag is set in its scenes stops the footsteps and holds a state.
struct StateHold {
    SceneSet scenes;
    bool* flag;
    const char* state;
};
const std::array<StateHold, 3> kHolds = {{
    {In({3, 12}), &HeroController::isRodpicked, "Idle"},
    {In({4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17}), &HeroController::isCashPicked, "Idle"},
    {kEveryScene, &herohealth::lifeEnd, "Death"},
}};
}  // namespace

void JoystickEvent::OnEnable() {
    moveSubscription_ = Joystick::SubscribeMove([this](const MovingJoystick& m) { OnJoystickMove(m); });
    moveEndSubscription_ = Joystick::SubscribeMoveEnd([this](const MovingJoystick& m) { OnJoystickMoveEnd(m); });
}

void JoystickEvent::OnDisable() {
    Joystick::Unsubscribe(moveSubscription_);
    Joystick::Unsubscribe(moveEndSubscription_);
    moveSubscription_ = moveEndSubscription_ = 0;
}

bool JoystickEvent::Counts(const MovingJoystick& move) const {
    return move.joystickName == "Move_Turn_Joystick" && !HeroController::aniControl;
}

// Playing the state that already runs would restart it every frame; it keeps running instead.
void JoystickEvent::PlayOnPerson(const char* state) {
    Animator& a = *person->GetComponent<Animator>();
    if (a.currentStateName() != state) a.Play(state);
}

void JoystickEvent::OnJoystickMove(const MovingJoystick& move) {
    if (!Counts(move)) return;
    const float y = move.joystickAxis.y;
    if (y != 0 && std::fabs(y) < kRunAxis) {
        footsteps->SetActive(true);
        PlayOnPerson("Walk");
        person->GetComponent<Animator>()->SetBool("isIdle", false);
    } else if (std::fabs(y) >= kRunAxis) {
        footsteps->SetActive(true);
        PlayOnPerson("Run");
        Animator& a = *person->GetComponent<Animator>();
        a.SetBool("isIdle", false);
        a.SetBool("isReact", false);
    }
}

void JoystickEvent::OnJoystickMoveEnd(const MovingJoystick& move) {
    if (!Counts(move)) return;
    footsteps->SetActive(false);
    PlayOnPerson("Idle");
}

void JoystickEvent::Hold(const char* state) {
    footsteps->SetActive(false);
    PlayOnPerson(state);
}

void JoystickEvent::Update() {
    const int scene = SceneManager::activeSceneIndex();
    for (const StateHold& hold : kHolds)
        if (hold.scenes.Has(scene) && *hold.flag) Hold(hold.state);
    if (HeroController::aniControl && !IsSequenceRunning("againtrue")) StartSequence("againtrue");
}

// One lock at a time, held until a second has passed since the latest press: a press during the
// lock starts its second anew.
Sequence JoystickEvent::againtrue() {
    double end;
    while ((end = HeroController::aniControlPressTime + kFightLock) > Time::time()) co_await Wait(end - Time::time());
    HeroController::aniControl = false;
}

void JoystickEvent::reflect(Reflection<JoystickEvent>& r) {
    r.field("person", &JoystickEvent::person);
    r.field("footsteps", &JoystickEvent::footsteps);
    r.sequence("againtrue", &JoystickEvent::againtrue);
}
REGISTER_COMPONENT(JoystickEvent)

}  // namespace game
