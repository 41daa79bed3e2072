#pragma once
// The failure panel of some scenes: while `isFailedGame` is set, a tap on one of its three 3D
// buttons goes to level selection, restarts the scene or goes to the main menu.
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

class PlayerHealthScript : public engine::Behaviour {
public:
    bool isFailedGame = false;
    engine::Ref<engine::Camera> Cam;
    engine::AssetRef<engine::AudioClip> buttonClick;
    engine::Ref<engine::GameObject> button_level, button_rest, button_main;
    std::vector<engine::Ref<engine::GameObject>> Enemies;  // tagged "Enemy", refreshed each frame
    int i = 10;

    inline static bool isGameOver = false;
    inline static bool isGamecomplete = false;

    void Start() override;
    void Update() override;
    void HealthReduce();

    static void reflect(engine::Reflection<PlayerHealthScript>& r);

private:
    void AnswerTap(const engine::GameObject& tapped);
};

}  // namespace game
