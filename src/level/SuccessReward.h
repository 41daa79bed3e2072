#pragma once
// The success dialog's reward: when the dialog opens, it says what the level paid and counts the
// cash up from what the player had to what he has now, on the dialog and in the HUD.
#include "engine/Engine.h"
#include "engine/render/TextMesh.h"

namespace game {

class SuccessReward : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> reward;  // "Reward: 500 cash"
    engine::Ref<engine::TextMesh> total;   // "Cash: 1500", counting
    engine::Ref<engine::TextMesh> hudCash; // the HUD's cash value
    float countSeconds = 1.2f;            // real seconds: the game is stopped behind the dialog

    void OnEnable() override;
    void Update() override;

    static void reflect(engine::Reflection<SuccessReward>& r);

private:
    int from_ = 0, to_ = 0;
    float counted_ = 0;

    void Show(int cash);
};

}  // namespace game
