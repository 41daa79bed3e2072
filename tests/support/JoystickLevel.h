#pragma once
// The joystick level of the game's scene files, loaded as any story level, with "play" tapped; and
// helpers to reach its hero, enemies, buttons and joystick the way the player does.
#include <string>

#include <gtest/gtest.h>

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
#include "enemies/WaveSpawner.h"
#include "hero/HeroController.h"
#include "hero/herohealth.h"
#include "level/GameDialogs.h"
#include "support/Game.h"

namespace hero_testing {

using namespace engine;
using namespace game;

inline constexpr const char* kJoystickLevel = "assets/scenes/JoystickLevel.json";

// The shipped game with the joystick level in place of every story level.
struct JoystickLevel : testkit::Game {
    Ref<GameObject> hero_;

    JoystickLevel() {
        for (int i = 3; i <= 22; ++i) sim.AddScene(i, "Joystick" + std::to_string(i), SceneFromFile(kJoystickLevel));
    }

    // Loads the level as `scene` and taps "play", so the hero and the controls are live. Without
    // `waves` the wave spawners have nobody to send.
    void Play(int scene, bool waves = false) {
        sim.LoadScene(scene);
        if (!waves)
            for (WaveSpawner* spawner : sim.scene().FindObjectsOfType<WaveSpawner>()) spawner->eneCount = 0;
        dialogs().OnTapped("play");
        hero_ = GameObject::Find("Player");
        sim.Step();
    }

    GameObject& hero() { return *hero_; }  // kept: the result dialogs hide him
    HeroController& controller() { return *hero().GetComponent<HeroController>(); }
    Animator& heroAnimator() { return *hero().GetComponent<Animator>(); }
    std::string heroState() { return heroAnimator().currentStateName(); }
    herohealth& health() { return *GameObject::FindWithTag("MainCamera")->GetComponent<herohealth>(); }
    GameDialogs& dialogs() { return *GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>(); }
    bool failedShown() { return dialogs().failed->activeSelf(); }
    bool successShown() { return dialogs().success->activeSelf(); }

    // Taps the fight button bound to `operation` on the panel (a tool's button is shown first, as
    // picking the tool up does).
    void Press(const std::string& operation) {
        GameObject& button = controller().btns->transform().Find("btn_" + operation)->gameObject();
        button.SetActive(true);
        sim.Tap(button.GetComponent<ScreenRect>()->centerPixels());
    }

    // Holds the on-screen joystick at `axis` (through the stick source the joystick reads).
    void Stick(glm::vec2 axis) {
        Joystick::SetStickSource([axis] { return axis; });
    }

    // Puts an object at `offset` from the hero (an agent is warped there).
    void Put(GameObject& o, glm::vec3 offset) {
        const glm::vec3 at = hero().transform().position() + offset;
        if (auto agent = o.GetComponent<NavMeshAgent>()) agent->Warp(at);
        o.transform().SetPosition(at);
    }
    // One of the scene's foes ("Cellmate", "Police 1", "Police 2") at `offset`, on or off.
    GameObject& PlaceFoe(const char* name, glm::vec3 offset, bool awake = false) {
        GameObject& foe = *GameObject::Find(name);
        Put(foe, offset);
        foe.GetComponent<EnemyController>()->SetEnabled(awake);
        return foe;
    }
    // A new foe from the enemy template, tagged `tag`, at `offset`.
    GameObject& NewFoe(const char* tag, glm::vec3 offset, bool awake = false, int blows = 3) {
        GameObject& foe = *Instantiate(*sim.engine().templates().Find("JoystickEnemy"));
        foe.SetTag(tag);
        foe.GetComponent<EnemyController>()->enemylifecount = blows;
        foe.GetComponent<EnemyController>()->SetEnabled(awake);
        Put(foe, offset);
        return foe;
    }
    // A pickup or other solid object with a tag (or only a name) at `offset`.
    GameObject& NewThing(const std::string& name, const std::string& tag, glm::vec3 offset) {
        GameObject& o = sim.scene().CreateObject(name);
        o.SetTag(tag);
        o.AddComponent<BoxCollider>().size = {0.6f, 2.0f, 0.6f};
        Put(o, offset + glm::vec3(0, 1, 0));
        return o;
    }
    // Pushes the joystick forward until `done` holds (at most `frames` frames), then lets go.
    template <class F>
    void WalkUntil(F done, int frames = 60) {
        Stick({0, 1});
        for (int i = 0; i < frames && !done(); ++i) sim.Step();
        Stick({0, 0});
        sim.Step();
    }
    // Steps until the hero's striking move is over.
    void FinishMove() {
        for (int i = 0; i < 90 && heroAnimator().currentStateTag() == "Action"; ++i) sim.Step();
        sim.Step(5);
    }
    bool HasMaterial(const Ref<GameObject>& o, const char* material) {
        auto m = o->GetComponent<Renderer>()->material;
        return m && m->name == material;
    }
    Ref<GameObject> BodyPart(GameObject& foe, int i) { return &foe.transform().GetChild(0)->GetChild(i)->gameObject(); }
    Ref<GameObject> Button(int child) { return &controller().btns->transform().GetChild(child)->gameObject(); }
};

}  // namespace hero_testing
