#pragma once
// The clip-driven roster hero's climbing, jumping, alarm, water and roof-fall rules: named trigger
// objects start the climbs and the alarm, water hides the fight buttons, and on the roof level a
// fall to the floor kills the hero.
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"

namespace game {

class animationsControl : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> joystickup, joystickfake, joystickorg;
    engine::Ref<engine::GameObject> climb1Position;  // where the hero hangs after "climbup1"
    engine::AssetRef<engine::AudioClip> fall, deathsound;
    engine::Ref<engine::GameObject> MainCamera;  // carries GameDialogs and JoystickEvent
    engine::Ref<engine::GameObject> buttons;     // the fight-button panel
    engine::Ref<engine::GameObject> alarm;
    engine::Ref<engine::GameObject> Enemy1, Enemy2, Enemy3, Enemy4, Enemy5, Enemy6, Enemy7, Enemy8;
    engine::Ref<engine::GameObject> Enemy1fake, Enemy2fake, Enemy3fake;
    engine::Ref<engine::GameObject> warning, warningsound;

    inline static bool alarmOn = false;
    inline static bool climb = false;
    inline static bool roof = false;
    inline static bool animwater = false;
    inline static bool B_death = false;

    static constexpr int kRoofScene = 15;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& contact) override;

    engine::Sequence co_Climb();
    engine::Sequence co_Climb2();
    engine::Sequence death();
    engine::Sequence alaramOn();

    static void reflect(engine::Reflection<animationsControl>& r);

private:
    void StartClimbDown(engine::GameObject& wall, const char* sequence, bool onRoof);
    void SoundAlarm(engine::GameObject& trigger);
    void HangOnWall(engine::GameObject& trigger);
    void PlayOnce(const engine::AssetRef<engine::AudioClip>& clip);
};

}  // namespace game
