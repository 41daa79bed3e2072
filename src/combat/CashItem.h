#pragma once
// Reveals the cash as the roster's kill count rises, and completes scenes 15, 16 and 22 itself:
// a key turn on the lock, or the climbing figure's jump, opens the success dialog.
#include "engine/Engine.h"

namespace game {

class CashItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> cash;
    engine::Ref<engine::GameObject> dummylock;  // a lock model whose child 1 turns

    void Start() override;
    void Update() override;

    engine::Sequence lvlcomp();
    engine::Sequence lvlcomp2();

    // The completing rows begin their sequence once per level, so the reward is paid once.
    void BeginOnce(const char* sequence);

    static void reflect(engine::Reflection<CashItem>& r);

private:
    bool begun_ = false;
};

}  // namespace game
