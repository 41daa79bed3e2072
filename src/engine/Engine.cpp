/*
 * Drives the game frame by frame: RunFrame advances the clocks, swaps in a requested scene,
 * applies input, then runs component callbacks, timed work and module updates in a fixed order,
 * with queued destruction near the end. Scene loads and destruction are requested at one moment
 * and carried out at a set step, so a callback does not pull a scene or object out from under the
 * loop that called it. The steps share the clocks, the module list and the queues of delayed calls
 * and destroys, which UnloadScene empties. Get needs a live Engine, and the constructor expects no
 * other to exist.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "SceneLifecycle.h"
#include "SequenceScheduler.h"

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
// The list is built on first use, so Add works from a static initializer whichever source file is
// initialized first.
std::vector<ModuleRegistry::Entry>& Modules() {
    static std::vector<ModuleRegistry::Entry> modules;
    return modules;
}
}  // namespace

void ModuleRegistry::Add(ModuleRank rank, Factory make) {
    auto& list = Modules();
    // Finds the first entry of a higher rank, so equal ranks keep the order they were added in.
    // With ranks 1, 2, 2, 3, another 2 goes in at index 3.
    auto at = std::upper_bound(list.begin(), list.end(), rank, [](ModuleRank r, const Entry& e) { return r < e.rank; });
    list.insert(at, {rank, std::move(make)});
}

const std::vector<ModuleRegistry::Entry>& ModuleRegistry::All() { return Modules(); }

Engine::Engine(EngineDesc desc)
    : scheduler_(std::make_unique<SequenceScheduler>()),
      store_(desc.store ? std::move(desc.store) : MakeMemoryStore()),
      random_(desc.randomSeed),
      fixedFrameTime_(desc.fixedFrameTime),
      fixedDeltaTime_(desc.fixedDeltaTime) {
    assert(!current_ && "only one Engine may run at a time; destroy the previous one first");
    // Set before the module factories run below, so a module may call Engine::Get while it is
    // being made.
    current_ = this;
    android = desc.android;
    log_.SetEcho(desc.echoLog);
    if (desc.registeredModules)
        for (const auto& entry : ModuleRegistry::All()) modules_.push_back(entry.make());
}

Engine::~Engine() {
    // The scene goes first, while the modules, the scheduler and current_ still exist, because
    // UnloadScene notifies the modules and destruction callbacks may call Engine::Get.
    UnloadScene();
    templates_.Clear();
    scheduler_.reset();
    modules_.clear();
    current_ = nullptr;
}

Engine& Engine::Get() {
    assert(current_ && "no Engine is running: create an Engine (or a Simulation) first");
    return *current_;
}

// A null store is replaced by an in-memory one, which is why EnterBackground can flush without a
// null check.
void Engine::SetStore(std::unique_ptr<ProgressStore> store) { store_ = store ? std::move(store) : MakeMemoryStore(); }

// An entry with a known index replaces the old one in place, so a position already held in
// pendingLoad_ still means the same build index.
void Engine::AddScene(SceneEntry entry) {
    for (auto& e : buildOrder_)
        if (e.index == entry.index) {
            e = std::move(entry);
            return;
        }
    buildOrder_.push_back(std::move(entry));
}

const SceneEntry* Engine::FindScene(int index) const {
    for (auto& e : buildOrder_)
        if (e.index == index) return &e;
    return nullptr;
}

const SceneEntry* Engine::FindScene(std::string_view name) const {
    for (auto& e : buildOrder_)
        if (e.name == name) return &e;
    return nullptr;
}

void Engine::RequestLoad(int index) {
    const SceneEntry* entry = FindScene(index);
    if (!entry) {
        Debug::LogError("LoadScene(" + std::to_string(index) + "): no scene with that index in the build order");
        return;
    }
    Debug::Log("LoadScene(" + std::to_string(index) + ") \"" + entry->name + "\"");
    // Only the position is kept, not the pointer, since AddScene may reallocate the list before
    // the load happens. A later valid request in the same frame replaces this one; an unknown
    // scene leaves it alone.
    pendingLoad_ = static_cast<std::size_t>(entry - buildOrder_.data());
}

void Engine::RequestLoad(std::string_view name) {
    const SceneEntry* entry = FindScene(name);
    if (!entry) {
        Debug::LogError("LoadScene(\"" + std::string(name) + "\"): no scene with that name in the build order");
        return;
    }
    Debug::Log("LoadScene(" + std::to_string(entry->index) + ") \"" + entry->name + "\"");
    pendingLoad_ = static_cast<std::size_t>(entry - buildOrder_.data());
}

void Engine::EnterBackground() {
    if (background_) return;
    background_ = true;
    // No frames run in the background, so this release waits in the queue until BeginFrame runs
    // again after the return.
    input_.QueueReleaseAll();
    for (auto& m : modules_) m->OnBackground(true);
    // Flushed after the modules are told, so that anything they store in OnBackground is written
    // out too.
    store_->Flush();
    log_.Write(LogLevel::Info, "The app went to the background", frame_);
}

void Engine::EnterForeground() {
    if (!background_) return;
    background_ = false;
    for (auto& m : modules_) m->OnBackground(false);
    log_.Write(LogLevel::Info, "The app came back to the foreground", frame_);
}

void Engine::LowMemory() {
    for (auto& m : modules_) m->OnLowMemory();
    log_.Write(LogLevel::Info, "Low memory: caches dropped", frame_);
}

void Engine::RunFrame(double frameSeconds) {
    // Returning before AdvanceClocks freezes the frame count and every clock while in the
    // background.
    if (background_) return;
    AdvanceClocks(frameSeconds);
    // 1. A scene load requested in the previous frame.
    LoadRequestedScene();
    // Without a scene the clocks have still moved on, but input stays queued and the modules get
    // no updates.
    if (!scene_) return;
    // 2. Input; engine UI reads it first.
    input_.BeginFrame();
    for (auto& m : modules_) m->HandleInput();
    // 3. Start on components that have not run it.
    RunStarts();
    // 4. Fixed steps: FixedUpdate, the physics step, contact callbacks.
    RunFixedSteps();
    // 5. Update.
    RunUpdates();
    // 6. Timed sequences and delayed calls that are due.
    scheduler_->ResumeDue(sceneTime_, frame_, timeScale_ == 0.0f);
    RunDelayed();
    // 7. Engine updates: navigation, animation, tweens.
    for (auto& m : modules_) m->EngineUpdate(deltaTime_, unscaledDeltaTime_);
    // 8. LateUpdate.
    RunLateUpdates();
    // 9. Destruction queued this frame.
    CarryOutDestruction();
    for (auto& m : modules_) m->EndFrame();
}

// With a fixed frame time the clocks are computed from frame counts instead of summed, so rounding
// errors do not build up. Ten frames at time scale 0.5 and 0.02 seconds give scaledFrames_ 5 and
// sceneTime_ 0.1, while unscaledTime_ reaches 0.2. A scene load resets those two but not
// realtime_, which follows frame_.
void Engine::AdvanceClocks(double frameSeconds) {
    ++frame_;
    double real = fixedFrameTime_ > 0 ? fixedFrameTime_ : frameSeconds;
    unscaledDeltaTime_ = static_cast<float>(real);
    deltaTime_ = static_cast<float>(real * timeScale_);
    if (fixedFrameTime_ > 0) {
        scaledFrames_ += timeScale_;
        ++sceneFrames_;
        sceneTime_ = scaledFrames_ * fixedFrameTime_;
        unscaledTime_ = static_cast<double>(sceneFrames_) * fixedFrameTime_;
        realtime_ = static_cast<double>(frame_) * fixedFrameTime_;
    } else {
        sceneTime_ += real * timeScale_;
        unscaledTime_ += real;
        realtime_ += real;
    }
}

void Engine::LoadRequestedScene() {
    if (!pendingLoad_) return;
    const SceneEntry& entry = buildOrder_[*pendingLoad_];
    // Cleared before the build, so a load requested by the builder or by a waking object is kept
    // for the next frame.
    pendingLoad_.reset();
    // The new scene is built beside the running one, which plays on when the build is refused.
    // While it is built it is the current scene, so builders that create or find objects see it.
    auto next = std::make_unique<Scene>(entry.name, entry.index);
    // From here next holds the old scene, or null on the first load. The catch block swaps it
    // back, and the half-built scene is freed when next goes out of scope.
    std::swap(scene_, next);
    try {
        if (entry.build) entry.build(*scene_);
    } catch (const std::exception& e) {
        std::swap(scene_, next);
        Debug::LogError("Scene \"" + entry.name + "\" failed to build: " + e.what());
        return;
    }
    // Makes the old scene current again, because UnloadScene works on scene_.
    std::swap(scene_, next);
    // Only now does the old scene go: its objects are destroyed before the new ones wake.
    UnloadScene();
    // The clocks were already advanced for this frame, so the new scene's first frame has
    // sceneTime_ 0 but a normal deltaTime_.
    scaledFrames_ = 0;
    sceneFrames_ = 0;
    sceneTime_ = 0;
    unscaledTime_ = 0;
    fixedAccumulator_ = 0;
    scene_ = std::move(next);
    SceneLifecycle::StartScene(*scene_);
    for (auto& m : modules_) m->OnSceneLoaded(*scene_);
}

void Engine::UnloadScene() {
    if (!scene_) return;
    SceneLifecycle::DestroyAll(*scene_);
    // Cleared after DestroyAll, since destruction callbacks may still add entries. Anything left
    // would leak into the next scene, whose clock restarts at 0 and would give the old due times a
    // different meaning.
    destroyQueue_.clear();
    delayedDestroys_.clear();
    delayedCalls_.clear();
    for (auto& m : modules_) m->OnSceneUnloaded();
    scene_.reset();
}

void Engine::RunStarts() {
    auto& pending = scene_->pendingStart_;
    const std::size_t count = pending.size();  // components enabled by a Start wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = pending[i];
        // A component that is inactive or disabled now keeps its entry and is tried again next
        // frame.
        if (!b || !b->isActiveAndEnabled() || b->destroyQueued_) continue;
        // The entry is cleared and the flags are set before the call, so Start runs once and sees
        // itself as started.
        pending[i] = nullptr;
        b->awaitingStart_ = false;
        b->started_ = true;
        SceneLifecycle::Guarded(*b, "Start", [&] { b->Start(); });
    }
    std::erase(pending, nullptr);
}

namespace {
// Whether a listed component takes part in the per-frame callbacks now.
inline bool Runs(const Behaviour* b) {
    return b && b->enabled() && b->gameObject().activeInHierarchy();
}
}  // namespace

void Engine::RunFixedSteps() {
    fixedAccumulator_ += deltaTime_;
    // Runs as many whole steps as the saved-up time holds and carries the rest over. With a step
    // of 0.02, a frame of 0.05 runs two steps and leaves 0.01; the next 0.05 makes 0.06 and runs
    // three. The small tolerance stops rounding from pushing a step that is just due into the next
    // frame. At time scale 0 nothing is added, so no step runs.
    while (fixedAccumulator_ + 1e-7 >= fixedDeltaTime_) {
        fixedAccumulator_ -= fixedDeltaTime_;
        inFixedStep_ = true;
        auto& list = scene_->fixedUpdaters_;
        for (std::size_t i = 0, n = list.size(); i < n; ++i) {
            Behaviour* b = list[i];
            if (Runs(b) && b->started_ && !b->destroyQueued_) SceneLifecycle::Guarded(*b, "FixedUpdate", [&] { b->FixedUpdate(); });
        }
        for (auto& m : modules_) m->FixedStep(fixedDeltaTime_);
        // A separate loop, so every module has finished its step before any module reacts to the
        // results.
        for (auto& m : modules_) m->AfterFixedStep();
        inFixedStep_ = false;
    }
}

void Engine::RunUpdates() {
    auto& list = scene_->updaters_;
    // The size is read once and entries are reached by index, so a callback may append to the
    // list; what it adds waits for the next frame.
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
        Behaviour* b = list[i];
        if (Runs(b) && b->started_ && !b->destroyQueued_) SceneLifecycle::Guarded(*b, "Update", [&] { b->Update(); });
    }
}

void Engine::RunLateUpdates() {
    auto& list = scene_->lateUpdaters_;
    for (std::size_t i = 0, n = list.size(); i < n; ++i) {
        Behaviour* b = list[i];
        if (Runs(b) && b->started_ && !b->destroyQueued_) SceneLifecycle::Guarded(*b, "LateUpdate", [&] { b->LateUpdate(); });
    }
}

void Engine::AddDelayedCall(Behaviour& owner, const MethodInfo& method, double delaySeconds) {
    // The current frame is stored so that RunDelayed holds the call back until a later frame, even
    // with a delay of zero.
    delayedCalls_.push_back({&owner, &method, sceneTime_ + delaySeconds, frame_});
}

void Engine::CancelDelayedCalls(const Behaviour& owner, std::string_view method) {
    // Entries are only marked by a null method, not erased, so this may be called from a delayed
    // call while RunDelayed is walking the list. An empty name cancels all of the owner's calls.
    for (auto& c : delayedCalls_)
        if (c.owner == &owner && (method.empty() || c.method->name == method)) c.method = nullptr;
}

bool Engine::HasDelayedCall(const Behaviour& owner, std::string_view method) const {
    for (auto& c : delayedCalls_)
        if (c.method && c.owner == &owner && (method.empty() || c.method->name == method)) return true;
    return false;
}

void Engine::RunDelayed() {
    const bool frozen = timeScale_ == 0.0f;
    for (std::size_t i = 0, n = delayedCalls_.size(); i < n; ++i) {
        // A copy, because the method may add delayed calls and reallocate the list.
        DelayedCall call = delayedCalls_[i];
        Behaviour* owner = call.owner.get();
        if (!owner || !call.method) {
            delayedCalls_[i].method = nullptr;
            continue;
        }
        if (frozen || frame_ <= call.frame || sceneTime_ + 1e-9 < call.due) continue;
        // Marked as done before the call, so HasDelayedCall no longer counts it and the method can
        // schedule itself again.
        delayedCalls_[i].method = nullptr;
        SceneLifecycle::Guarded(*owner, call.method->name.c_str(), [&] { call.method->call(*owner, Value{}); });
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& c) { return c.method == nullptr; });

    for (auto& d : delayedDestroys_) {
        if (sceneTime_ + 1e-9 < d.due) continue;
        if (Object* target = ObjectSlots::Find(d.target)) {
            // The zero delay matters: QueueDestroy then adds to destroyQueue_ and not to the list
            // this loop is walking.
            if (auto* o = dynamic_cast<GameObject*>(target)) QueueDestroy(*o, 0);
            else if (auto* c = dynamic_cast<Component*>(target)) QueueDestroy(*c, 0);
        }
        d.target = {};
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.target; });
}

void Engine::QueueDestroy(GameObject& object, double delaySeconds) {
    if (object.isTemplate()) {
        Debug::LogError("Destroy(\"" + object.name() + "\"): templates cannot be destroyed");
        return;
    }
    // A delayed destroy leaves destroyQueued_ unset, so the object lives on normally until
    // RunDelayed queues it again without a delay.
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({object.id(), sceneTime_ + delaySeconds});
        return;
    }
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyQueue_.push_back(object.id());
}

void Engine::QueueDestroy(Component& component, double delaySeconds) {
    if (dynamic_cast<Transform*>(&component)) {
        Debug::LogError("Destroy: a transform cannot be removed from \"" + component.gameObject().name() + "\"");
        return;
    }
    if (component.gameObject().isTemplate()) return;
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({component.id(), sceneTime_ + delaySeconds});
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        if (b->destroyQueued_) return;
        // The flag also keeps the behaviour out of Start and the update loops for the rest of the
        // frame.
        b->destroyQueued_ = true;
    }
    destroyQueue_.push_back(component.id());
}

void Engine::CarryOutDestruction() {
    // OnDestroy may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty()) {
        // The batch is taken out first, so that destroys requested by OnDestroy go into a fresh
        // queue and not into the list being processed.
        std::vector<ObjectId> batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        SceneLifecycle::DestroyNow(*scene_, batch);
    }
}

}  // namespace engine
