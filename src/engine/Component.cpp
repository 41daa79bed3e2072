/*
 * Connects a behaviour to the engine services that run it. Sequences and delayed calls are looked
 * up by name in the type's reflected info, then handed to the scheduler or the engine together
 * with this object. Switching a behaviour on or off goes through SceneLifecycle.
 */
#include "engine/Component.h"

#include "SceneLifecycle.h"
#include "SequenceScheduler.h"
#include "engine/Debug.h"
#include "engine/Engine.h"

namespace engine {

void Behaviour::SetEnabled(bool on) {
    // Setting the same value again does nothing, so the lifecycle calls run only on a real change.
    if (enabled_ == on) return;
    enabled_ = on;
    if (on) SceneLifecycle::Enable(*this);
    else SceneLifecycle::Disable(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

void Behaviour::StartSequence(std::string_view name, const Value& arg) {
    const SequenceInfo* info = typeInfo().FindSequence(name);
    if (!info) {
        Debug::LogError(std::string(className()) + " has no sequence \"" + std::string(name) + "\"");
        return;
    }
    if (!CanStartSequence(name)) return;
    Sequence sequence;
    // Declared outside the lambda so that the sequence outlives the guarded call that makes it.
    SceneLifecycle::Guarded(*this, info->name.c_str(), [&] { sequence = info->make(*this, arg); });
    Engine::Get().scheduler().Start(*this, info->name, std::move(sequence));
}

// Takes a ready-made sequence, so the name needs no reflected entry.
void Behaviour::StartSequence(const char* name, Sequence sequence) {
    if (!CanStartSequence(name)) return;
    Engine::Get().scheduler().Start(*this, name, std::move(sequence));
}

// Looks at the object, not at enabled_, so a switched-off behaviour on an active object passes.
bool Behaviour::CanStartSequence(std::string_view name) const {
    if (!dying_ && gameObject().activeInHierarchy()) return true;
    Debug::LogWarning("Sequence \"" + std::string(name) + "\" of " + className() + " on \"" + gameObject().name() +
                      "\" not started: the object is inactive");
    return false;
}

void Behaviour::StopSequence(std::string_view name) { Engine::Get().scheduler().Stop(*this, name); }
void Behaviour::StopAllSequences() { Engine::Get().scheduler().StopAll(*this); }
bool Behaviour::IsSequenceRunning(std::string_view name) const { return Engine::Get().scheduler().IsRunning(*this, name); }

void Behaviour::Invoke(std::string_view method, double delaySeconds) {
    // Resolved now, so an unknown name is reported at the call and not after the delay.
    const MethodInfo* info = typeInfo().FindMethod(method);
    if (!info) {
        Debug::LogError(std::string(className()) + " has no method \"" + std::string(method) + "\" to invoke");
        return;
    }
    Engine::Get().AddDelayedCall(*this, *info, delaySeconds);
}

void Behaviour::CancelInvoke(std::string_view method) { Engine::Get().CancelDelayedCalls(*this, method); }
bool Behaviour::IsInvoking(std::string_view method) const { return Engine::Get().HasDelayedCall(*this, method); }

void Behaviour::SendMessageUpwards(std::string_view method, const Value& arg) const {
    gameObject().SendMessageUpwards(method, arg);
}

}  // namespace engine
