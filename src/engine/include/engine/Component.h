#pragma once
// Components and their lifecycle.
//
// The frame, in order (Engine::RunFrame):
//   1. A scene load requested in the previous frame is carried out: the old scene's objects are
//      destroyed (OnDisable, OnDestroy), the new scene's created; then Awake runs on every
//      component of every active object, enabled or not, and then OnEnable on every enabled one.
//   2. Input is read; engine UI handles it first (a showing modal swallows the pointer).
//   3. Start runs once on each enabled component of an active object that has not run it.
//   4. Fixed steps (0.02 s of scaled time each): FixedUpdate, the physics step, contact callbacks.
//   5. Update, in scene order.
//   6. Timed sequences whose wait has run out resume; delayed calls whose time has come run.
//   7. Engine updates: navigation, animation, tweens.
//   8. LateUpdate, in scene order.
//   9. Destruction queued this frame is carried out (OnDisable, OnDestroy); handles turn empty.
//
// A component enabled, or an object created or activated, during a frame gets Awake (if it has not
// had it) and OnEnable at once, and Start at step 3 of the next frame. Disabling a component calls
// OnDisable and stops its Update, LateUpdate and FixedUpdate; its timed sequences run on, and
// contacts, messages, delayed calls and button clicks still reach it. Deactivating an object stops
// the timed sequences of its components and of its children's. Every callback runs inside a
// boundary that catches MissingReference: the callback ends there, one line goes to the log.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Sequence.h"
#include "engine/Value.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ControllerColliderHit;

class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const TypeInfo& typeInfo() const { return *typeInfo_; }
    const char* className() const override { return typeInfo_->name.c_str(); }

    bool CompareTag(std::string_view tag) const;

    // The first component of type C on this component's object (empty when there is none).
    template <class C>
    Ref<C> GetComponent() const;
    template <class C>
    Ref<C> GetComponentInChildren(bool includeInactive = false) const;
    template <class C>
    Ref<C> GetComponentInParent() const;

private:
    friend class GameObject;
    friend struct SceneLifecycle;
    friend class Scene;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
    bool dying_ = false;  // being destroyed in this frame's step 9
};

class Behaviour : public Component {
public:
    // Awake: once, when the component's object first becomes active (at scene load, creation or
    // activation), enabled or not. Use it to find own components; other objects may not be awake.
    virtual void Awake() {}
    // OnEnable / OnDisable: each time the component starts / stops taking part in the frame
    // (enabled on an active object). OnDisable also runs before OnDestroy.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Start: once, at step 3 of the first frame in which the component is enabled and active.
    virtual void Start() {}
    // FixedUpdate: each fixed step (0.02 s of scaled time) before the physics step.
    virtual void FixedUpdate() {}
    // Update: each frame (step 5). LateUpdate: each frame after all Updates, sequences and engine
    // updates (step 8); cameras follow here.
    virtual void Update() {}
    virtual void LateUpdate() {}
    // OnDestroy: once, when the destruction is carried out at the end of the frame or at unload.
    virtual void OnDestroy() {}

    // Contacts, raised after each physics step (also on switched-off components of active objects).
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    // Raised at once, inside a character controller's Move, for every collider the move touched.
    virtual void OnControllerColliderHit(const ControllerColliderHit&) {}

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Timed sequences, by the names the class registered. Starting runs the sequence up to its
    // first wait. Stopping by name stops only this component's sequences of that name.
    void StartSequence(std::string_view name, const Value& arg = {});
    // A sequence made in C++ (`StartSequence("Blink", Blink(3))`); the name must be a literal.
    void StartSequence(const char* name, Sequence sequence);
    void StopSequence(std::string_view name);
    void StopAllSequences();
    bool IsSequenceRunning(std::string_view name) const;

    // Delayed calls of a registered method, in scaled time; dropped when the object is destroyed.
    void Invoke(std::string_view method, double delaySeconds);
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // Calls the method on every component of this object and of each active ancestor that has it.
    void SendMessageUpwards(std::string_view method, const Value& arg = {}) const;

private:
    bool CanStartSequence(std::string_view name) const;

    friend class Scene;
    friend class GameObject;
    friend class Engine;
    friend struct SceneLifecycle;
    friend class SequenceScheduler;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyQueued_ = false;
    bool awaitingStart_ = false;   // listed in the scene's pending-Start list
    std::vector<std::uint32_t> sequenceSlots_;  // this component's running sequences
};

// Whether T overrides a per-frame callback: &T::Update names Behaviour's own unless T has one.
template <class T>
CallbackFlags CallbackFlagsOf() {
    CallbackFlags f;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        f.update = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        f.lateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
        f.fixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
    }
    return f;
}

}  // namespace engine
