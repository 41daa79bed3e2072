/*
 * Advances the registered Animators and then the registered Animations on each engine update.
 * Components join in OnEnable and leave in OnDisable, looking the module up through Find, which
 * gives null when no engine exists.
 */
#include "engine/animation/AnimationModule.h"

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace engine {

AnimationModule* AnimationModule::Find() {
    Engine* e = Engine::TryGet();
    return e ? e->FindModule<AnimationModule>() : nullptr;
}

void AnimationModule::EngineUpdate(float deltaTime, float) {
    for (Animator* a : machines_) a->Advance(deltaTime);
    for (Animation* a : players_) a->Advance(deltaTime);
}

void AnimationModule::OnSceneUnloaded() {
    players_.clear();
    machines_.clear();
}

REGISTER_ENGINE_MODULE(AnimationModule, ModuleRank::Animation)

}  // namespace engine
