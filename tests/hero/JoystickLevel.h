#pragma once
// The joystick level of the game's scene files, loaded as any story level, with "play" tapped; and
// helpers to reach its hero, enemies, buttons and joystick the way the player does.
#include <string>

#include <gtest/gtest.h>

#include "core/BuildOrder.h"
#include "engine/Simulation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioModule.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScreenRect.h"
#include "enemies/EnemyController.h"
#include "hero/HeroController.h"
#include "hero/herohealth.h"
#include "level/GameDialogs.h"
#include "../level/LevelFrame.h"

namespace hero_testing {

using namespace engine;
using namespace game;

inline constexpr const char* kJoystickLevel = "assets/scenes/JoystickLevel.json";

struct JoystickLevel {
    Simulation sim;

    JoystickLevel() {
        level_testing::InstallTestAdverts();
        Time::SetTimeScale(1);
        EXPECT_TRUE(RegisterBuildOrder(sim.engine()).empty());
        for (int i = 3; i <= 22; ++i) sim.AddScene(i, "Joystick" + std::to_string(i), SceneFromFile(kJoystickLevel));
    }
    ~JoystickLevel() {
        Joystick::SetStickSource({});
        KavrelDemoScript::interstitial.reset();
    }

    // Loads the level as `scene` and taps "play", so the hero and the controls are live.
    void Play(int scene) {
        sim.LoadScene(scene);
        GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>()->OnTapped("play");
        sim.Step();
    }

    GameObject& hero() { return *GameObject::Find("Player"); }
    HeroController& controller() { return *hero().GetComponent<HeroController>(); }
    Animator& heroAnimator() { return *hero().GetComponent<Animator>(); }
    std::string heroState() { return heroAnimator().currentStateName(); }
    herohealth& health() { return *GameObject::FindWithTag("MainCamera")->GetComponent<herohealth>(); }
    GameDialogs& dialogs() { return *GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>(); }
    bool failedShown() { return dialogs().failed->activeSelf(); }
    bool successShown() { return dialogs().success->activeSelf(); }
    Ref<GameObject> object(const char* path) { return GameObject::Find(path); }
    SilentAudioBackend& sounds() { return sim.engine().FindModule<AudioModule>()->recorder(); }

    // Taps the fight button bound to `operation` on the panel.
    void Press(const std::string& operation) {
        Ref<GameObject> button = GameObject::Find("controllers/Btns/btn_" + operation);
        sim.Tap(button->GetComponent<ScreenRect>()->centerPixels());
    }

    // Holds the on-screen joystick at `axis` (through the stick source the joystick reads).
    void Stick(glm::vec2 axis) {
        Joystick::SetStickSource([axis] { return axis; });
    }

    // A foe placed in front of the hero at `distance`, its controller on or off.
    GameObject& PlaceFoe(const char* name, float distance, bool awake = false) {
        GameObject& foe = *GameObject::Find(name);
        const glm::vec3 at = hero().transform().position() + glm::vec3(0, 0, distance);
        foe.GetComponent<NavMeshAgent>()->Warp(at);
        foe.transform().SetPosition(at);
        foe.GetComponent<EnemyController>()->SetEnabled(awake);
        return foe;
    }
};

}  // namespace hero_testing
