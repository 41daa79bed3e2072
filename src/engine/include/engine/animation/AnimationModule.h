#pragma once
// Advances every switched-on clip player and state machine at engine step 7, in scaled time, and
// poses their figures. Players and machines join while they are enabled on an active object.
#include <vector>

#include "engine/EngineModule.h"

namespace engine {

class Animation;
class Animator;

class AnimationModule final : public EngineModule {
public:
    // The running engine's module, or nullptr when there is none.
    static AnimationModule* Find();

    void Add(Animation& a) { players_.push_back(&a); }
    void Add(Animator& a) { machines_.push_back(&a); }
    void Remove(Animation& a) { std::erase(players_, &a); }
    void Remove(Animator& a) { std::erase(machines_, &a); }

    void EngineUpdate(float deltaTime, float unscaledDeltaTime) override;
    void OnSceneUnloaded() override;

private:
    std::vector<Animation*> players_;
    std::vector<Animator*> machines_;
};

}  // namespace engine
