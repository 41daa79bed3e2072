#pragma once
// The hero's damage meter in the joystick levels, shown as seven life icons that take a spent look
// one after another. At 50 life ends: the controls go and the failure dialog follows 3.01 s later.
// Sits on the object tagged "MainCamera", beside the level's GameDialogs.
#include <array>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"

namespace game {

class herohealth : public engine::Behaviour {
public:
    float lifecount = 0;  // damage: seconds of being struck, weighted by the attackers' rates
    engine::AssetRef<engine::Material> theNewMaterial;
    engine::Ref<engine::GameObject> life1, life2, life3, life4, life5, life6, life7;
    engine::Ref<engine::GameObject> buttons, joystick, pausebtn;

    inline static bool lifeEnd = false;

    static constexpr float kLifeEnd = 50.0f;

    void Start() override;
    void Update() override;

    // Waits 0.01 s, hides the controls, waits 3 s, opens the failure dialog and stops time.
    engine::Sequence FailedGame();

    static void reflect(engine::Reflection<herohealth>& r);

private:
    void SpendIcons(int count);
    void EndLife();
    std::array<engine::Ref<engine::GameObject>*, 7> icons();
};

}  // namespace game
