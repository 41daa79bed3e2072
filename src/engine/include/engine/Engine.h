#pragma once
// The running engine: the current scene, the clocks, input, log, random numbers, the saved-progress
// store, the build order, templates and the subsystems. One engine runs at a time; the static
// facades (Time, Input, Debug, SceneManager, ...) talk to it.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineModule.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ProgressStore.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TemplateStore.h"

namespace engine {

class SequenceScheduler;

struct EngineDesc {
    // The headless runner's fixed frame time; 0 means the caller passes measured frame times.
    double fixedFrameTime = 1.0 / 60.0;
    float fixedDeltaTime = 0.02f;
    std::uint32_t randomSeed = 12345;
    bool android = true;
    bool echoLog = false;
    bool registeredModules = true;  // create one of every registered module
    std::unique_ptr<ProgressStore> store;  // a memory store when empty
};

class Engine {
public:
    explicit Engine(EngineDesc desc = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();            // asserts that an engine is running
    static Engine* TryGet() { return current_; }

    // The build order. Adding a scene with an index already present replaces it.
    void AddScene(SceneEntry entry);
    const std::vector<SceneEntry>& buildOrder() const { return buildOrder_; }
    const SceneEntry* FindScene(int index) const;
    const SceneEntry* FindScene(std::string_view name) const;

    // Requests a load for the next frame (the last request of a frame wins).
    void RequestLoad(int index);
    void RequestLoad(std::string_view name);
    // Whether the next frame starts by loading a scene.
    bool loadPending() const { return pendingLoad_.has_value(); }

    // Runs one frame. `frameSeconds` is ignored when a fixed frame time is set; the desktop passes
    // measured time, clamped to 0.1 s.
    void RunFrame(double frameSeconds = 0.0);

    // The app's life cycle as a phone gives it. Sent to the background, the engine lets go of every
    // held pointer, tells the modules (the audio output falls silent), flushes the progress store
    // and runs no frame until it comes back: RunFrame returns at once and the clocks hold, so a
    // level is paused exactly where it was. Each call is idempotent. A low-memory notice lets the
    // modules drop what they can make again.
    void EnterBackground();
    void EnterForeground();
    bool inBackground() const { return background_; }
    void LowMemory();

    // Subsystems; the engine owns them.
    template <class M>
    M& AddModule(std::unique_ptr<M> module) {
        M& ref = *module;
        modules_.push_back(std::move(module));
        return ref;
    }
    template <class M>
    M* FindModule() const {
        for (auto& m : modules_)
            if (auto* found = dynamic_cast<M*>(m.get())) return found;
        return nullptr;
    }

    Scene* scene() const { return scene_.get(); }
    InputState& input() { return input_; }
    LogSink& log() { return log_; }
    ProgressStore& store() { return *store_; }
    void SetStore(std::unique_ptr<ProgressStore> store);
    TemplateStore& templates() { return templates_; }
    SequenceScheduler& scheduler() { return *scheduler_; }
    std::mt19937& random() { return random_; }

    // Clocks (see Time.h).
    double time() const { return sceneTime_; }
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return realtime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    double fixedFrameTime() const { return fixedFrameTime_; }  // 0 when frames are timed
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    std::uint64_t frameCount() const { return frame_; }

    // The global listener volume; like the time scale it outlives scene loads.
    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float v) { listenerVolume_ = v; }

    bool android = true;
    bool quitRequested = false;

    // Destruction, queued for step 9 (or for when the delay has passed).
    void QueueDestroy(GameObject& object, double delaySeconds);
    void QueueDestroy(Component& component, double delaySeconds);

    // Delayed calls by name.
    void AddDelayedCall(Behaviour& owner, const MethodInfo& method, double delaySeconds);
    void CancelDelayedCalls(const Behaviour& owner, std::string_view method);
    bool HasDelayedCall(const Behaviour& owner, std::string_view method) const;

private:
    void AdvanceClocks(double frameSeconds);
    void LoadRequestedScene();
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunDelayed();
    void RunLateUpdates();
    void CarryOutDestruction();
    void UnloadScene();

    static Engine* current_;

    std::vector<SceneEntry> buildOrder_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::size_t> pendingLoad_;  // position in buildOrder_
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unique_ptr<SequenceScheduler> scheduler_;
    TemplateStore templates_;
    InputState input_;
    LogSink log_;
    std::unique_ptr<ProgressStore> store_;
    std::mt19937 random_;

    bool background_ = false;
    double fixedFrameTime_;
    float fixedDeltaTime_;
    double scaledFrames_ = 0;      // fixed-frame mode: scene time = scaledFrames_ * fixedFrameTime_
    std::uint64_t sceneFrames_ = 0;
    double sceneTime_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double unscaledTime_ = 0, realtime_ = 0;
    double fixedAccumulator_ = 0;
    bool inFixedStep_ = false;
    float timeScale_ = 1.0f;
    float listenerVolume_ = 1.0f;
    std::uint64_t frame_ = 0;

    struct DelayedCall {
        Ref<Behaviour> owner;
        const MethodInfo* method;
        double due;
        std::uint64_t frame;
    };
    std::vector<DelayedCall> delayedCalls_;
    struct DelayedDestroy {
        ObjectId target;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<ObjectId> destroyQueue_;
};

}  // namespace engine
