#pragma once
// A subsystem that takes part in the frame: physics, navigation, animation, tweens, engine UI.
// Modules are called in the order of their rank, at the steps named below. A subsystem registers
// its module once, next to its definition; every engine creates one of each:
//
//   REGISTER_ENGINE_MODULE(PhysicsWorld, ModuleRank::Physics)
#include <functional>
#include <memory>
#include <vector>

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
    // The app went to the background (true) or came back (false); no frame runs in between.
    virtual void OnBackground(bool /*background*/) {}
    // The system is short of memory: drop what can be made again when it is next needed.
    virtual void OnLowMemory() {}
};

// Ranks order the modules within each step: engine UI reads input first; navigation, animation and
// tweens update in that order.
enum class ModuleRank { EngineUi = 10, Physics = 20, Navigation = 30, Animation = 40, Tweens = 50, Audio = 60, Render = 70 };

class ModuleRegistry {
public:
    using Factory = std::function<std::unique_ptr<EngineModule>()>;
    struct Entry {
        ModuleRank rank;
        Factory make;
    };
    static void Add(ModuleRank rank, Factory make);
    static const std::vector<Entry>& All();  // sorted by rank

    template <class M>
    struct Registrar {
        explicit Registrar(ModuleRank rank) {
            ModuleRegistry::Add(rank, [] { return std::unique_ptr<EngineModule>(new M()); });
        }
    };
};

#define REGISTER_ENGINE_MODULE(Class, Rank) \
    static const ::engine::ModuleRegistry::Registrar<Class> registered_module_##Class{Rank};

}  // namespace engine
