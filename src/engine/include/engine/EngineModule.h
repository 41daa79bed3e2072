#pragma once
// A subsystem that takes part in the frame: physics, navigation, animation, tweens, engine UI.
// Modules are called in the order they were added to the engine, at the steps named below.

namespace engine {

class Scene;

class EngineModule {
public:
    virtual ~EngineModule() = default;

    // Step 1: the old scene is gone / the new scene's objects exist and are awake and enabled.
    virtual void OnSceneUnloaded() {}
    virtual void OnSceneLoaded(Scene&) {}
    // Step 2: engine UI reads this frame's input before any component does.
    virtual void HandleInput() {}
    // Step 4: after FixedUpdate of every component, once per fixed step.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    // Step 4: after the physics step, to raise buffered contact callbacks.
    virtual void AfterFixedStep() {}
    // Step 7: after Update and the timed sequences.
    virtual void EngineUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    // After step 9, when the frame's destruction is done.
    virtual void EndFrame() {}
};

}  // namespace engine
