/*
 * Reacts to the hero's trigger and floor contacts by swapping joysticks, playing clips and
 * starting timed sequences. Touching "climbup1" hangs him on the wall with the climbing joystick,
 * and "Wall1" or "Wall2" ends the climb and gives the normal joystick back after half a second.
 * The class-wide `roof` flag decides whether a floor contact kills him: the climb methods set and
 * clear it, and the contact handler reads it. The alarm runs apart from this, swapping enemies by
 * scene number.
 */
#include "hero/animationsControl.h"

#include <span>
#include <string>

#include "core/ComponentByName.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Music.h"
#include "level/GameDialogs.h"

namespace game {

using namespace engine;

namespace {
using Field = Ref<GameObject> animationsControl::*;
using A = animationsControl;

// What the alarm brings in, per scene: the real enemies shown and the look-alikes hidden.
struct AlarmRow {
    int scene;
    std::span<const Field> shown, hidden;
};
constexpr Field kFakes[] = {&A::Enemy1fake, &A::Enemy2fake, &A::Enemy3fake};
constexpr Field kFakesAndAlarm[] = {&A::alarm, &A::Enemy1fake, &A::Enemy2fake, &A::Enemy3fake};
constexpr Field kShown4[] = {&A::Enemy2, &A::Enemy3, &A::Enemy4};
constexpr Field kShown5[] = {&A::Enemy2, &A::Enemy3, &A::Enemy4, &A::Enemy5};
constexpr Field kShown9[] = {&A::Enemy5, &A::Enemy6, &A::Enemy7, &A::Enemy2, &A::Enemy3, &A::Enemy4};
constexpr Field kShown15[] = {&A::Enemy1, &A::Enemy4, &A::Enemy5, &A::Enemy8};
// Scenes 9 and 10 share one set, and scene 15 also hides the alarm object. A scene without a row
// still gets the warning and the tense music, but no enemies are swapped.
constexpr AlarmRow kAlarmRows[] = {
    {4, kShown4, kFakes}, {5, kShown5, kFakes}, {9, kShown9, kFakes}, {10, kShown9, kFakes}, {15, kShown15, kFakesAndAlarm},
};

// One blink takes 0.7 s, so this count lasts about 70,000 s, over 19 hours: in practice the
// warning blinks until the level ends.
constexpr int kAlarmBlinks = 100001;
}  // namespace

// The flags are static and outlive a scene, so each level must reset them. In the roof scene the
// floor is deadly from the start.
void animationsControl::Start() {
    alarmOn = false;
    climb = false;
    roof = SceneManager::activeSceneIndex() == kRoofScene;
    animwater = false;
    B_death = false;
}

void animationsControl::OnTriggerEnter(Collider& other) {
    GameObject& touched = other.gameObject();
    const std::string& name = touched.name();
    if (name == "Wall1") StartClimbDown(touched, "co_Climb", true);
    if (name == "alarm") SoundAlarm(touched);
    if (name == "Wall2") StartClimbDown(touched, "co_Climb2", false);
    if (name == "climbup1") HangOnWall(touched);
}

// Ends a climb. "Wall1" passes true and so arms the deadly floor, while "Wall2" passes false and
// disarms it.
void animationsControl::StartClimbDown(GameObject& wall, const char* sequence, bool onRoof) {
    // An inactive wall cannot be triggered a second time; the alarm and "climbup1" objects are
    // switched off for the same reason.
    wall.SetActive(false);
    joystickup->SetActive(false);
    climb = false;
    StartSequence(sequence);
    roof = onRoof;
    buttons->SetActive(true);
}

void animationsControl::SoundAlarm(GameObject& trigger) {
    StartSequence("alaramOn");
    warningsound->SetActive(true);
    trigger.SetActive(false);
    alarmOn = true;
    Music::SetTension(true);
    const int scene = SceneManager::activeSceneIndex();
    for (const AlarmRow& row : kAlarmRows) {
        if (row.scene != scene) continue;
        for (Field f : row.shown) (this->*f)->SetActive(true);
        for (Field f : row.hidden) (this->*f)->SetActive(false);
    }
}

// Snaps the hero to the hanging pose and gives him the climbing joystick. The fight buttons stay
// hidden until StartClimbDown shows them, unless a collider contact sets them first.
void animationsControl::HangOnWall(GameObject& trigger) {
    joystickorg->SetActive(false);
    transform().SetPosition(climb1Position->transform().position());
    transform().SetRotation(climb1Position->transform().rotation());
    Ref<Animation> clips = GetComponent<Animation>();
    clips->Stop("run");
    clips->Stop("walk");
    if (SceneManager::activeSceneIndex() == kRoofScene) {
        clips->CrossFade("climbstop");
        // Disarms the deadly floor while he hangs, so that touching it at the foot of the wall
        // does not kill him.
        roof = false;
    } else {
        clips->CrossFade("idle");
    }
    joystickup->SetActive(true);
    climb = true;
    trigger.SetActive(false);
    buttons->SetActive(false);
}

void animationsControl::OnControllerColliderHit(const ControllerColliderHit& contact) {
    GameObject& touched = contact.gameObject();
    // Worked out afresh on every contact, so touching anything not tagged "Water" ends the water
    // state and brings the buttons back.
    animwater = touched.CompareTag("Water");
    buttons->SetActive(!animwater);
    // Contacts repeat while he lies on the floor; B_death lets only the first one start the death
    // sequence.
    if (touched.CompareTag("floor") && roof && !B_death) {
        // Has to follow the water rule above, which has just shown the buttons for this same
        // contact.
        buttons->SetActive(false);
        B_death = true;
        PlayOnce(fall);
        StartSequence("death");
    }
}

void animationsControl::PlayOnce(const AssetRef<AudioClip>& clip) { GetComponent<AudioSource>()->PlayOneShot(clip); }

// Lifts the hero onto the ledge by 1.5 units along world x and y, whichever way he faces. The
// placeholder joystick covers the half second before the normal one returns.
Sequence animationsControl::co_Climb() {
    joystickfake->SetActive(true);
    GetComponent<Animation>()->CrossFade("jumpStand");
    transform().SetPosition(transform().position() + glm::vec3(1.5f, 1.5f, 0.0f));
    co_await Wait(0.5);
    joystickfake->SetActive(false);
    joystickorg->SetActive(true);
}

Sequence animationsControl::co_Climb2() {
    joystickfake->SetActive(true);
    GetComponent<Animation>()->CrossFade("idle");
    co_await Wait(0.5);
    joystickfake->SetActive(false);
    joystickorg->SetActive(true);
}

Sequence animationsControl::death() {
    joystickorg->SetActive(false);
    // Otherwise the joystick component could choose a walk or idle state over the death clip.
    SetBehaviourEnabled(*MainCamera, "JoystickEvent", false);
    Ref<Animation> clips = GetComponent<Animation>();
    clips->Stop("run");
    clips->Stop("walk");
    clips->CrossFade("dieforward");
    PlayOnce(fall);
    co_await Wait(0.2);
    PlayOnce(deathsound);
    // The failure dialog thus opens 5.2 s after the sequence starts.
    co_await Wait(5);
    MainCamera->GetComponent<GameDialogs>()->Dia_Failed();
}

Sequence animationsControl::alaramOn() {
    for (int i = 0; i < kAlarmBlinks; ++i) {
        warning->SetActive(true);
        co_await Wait(0.2);
        warning->SetActive(false);
        co_await Wait(0.5);
    }
}

void animationsControl::reflect(Reflection<animationsControl>& r) {
    r.field("joystickup", &A::joystickup);
    r.field("joystickfake", &A::joystickfake);
    r.field("joystickorg", &A::joystickorg);
    r.field("climb1Position", &A::climb1Position);
    r.field("fall", &A::fall);
    r.field("deathsound", &A::deathsound);
    r.field("MainCamera", &A::MainCamera);
    r.field("buttons", &A::buttons);
    r.field("alarm", &A::alarm);
    r.field("Enemy1", &A::Enemy1);
    r.field("Enemy2", &A::Enemy2);
    r.field("Enemy3", &A::Enemy3);
    r.field("Enemy4", &A::Enemy4);
    r.field("Enemy5", &A::Enemy5);
    r.field("Enemy6", &A::Enemy6);
    r.field("Enemy7", &A::Enemy7);
    r.field("Enemy8", &A::Enemy8);
    r.field("Enemy1fake", &A::Enemy1fake);
    r.field("Enemy2fake", &A::Enemy2fake);
    r.field("Enemy3fake", &A::Enemy3fake);
    r.field("warning", &A::warning);
    r.field("warningsound", &A::warningsound);
    r.sequence("co_Climb", &A::co_Climb);
    r.sequence("co_Climb2", &A::co_Climb2);
    r.sequence("death", &A::death);
    r.sequence("alaramOn", &A::alaramOn);
}
REGISTER_COMPONENT(animationsControl)

}  // namespace game
