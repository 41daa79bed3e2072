/*
 * Keeps a process-wide table of native classes and, in each bridge, one lazily created plugin
 * object per class. Callers look up a description by name, find the running engine's bridge and
 * ask it for the instance. The end of a frame also collects finished helper processes.
 */
#include "engine/platform/NativeBridge.h"

#include <deque>

#include "engine/Engine.h"
#include "engine/platform/SystemOpener.h"

namespace engine {

namespace {
// A deque keeps the descriptions where they are, so the engines' objects can be keyed by address.
std::deque<NativeClassDesc>& Classes() {
    static std::deque<NativeClassDesc> classes;
    return classes;
}
}  // namespace

// A repeated name swaps only the factory, so the description keeps its address and objects already
// made stay in use.
void NativeBridge::Register(NativeClassDesc desc) {
    for (auto& cls : Classes())
        if (cls.name == desc.name) {
            cls.create = std::move(desc.create);
            return;
        }
    Classes().push_back(std::move(desc));
}

const NativeClassDesc* NativeBridge::FindClass(std::string_view name) {
    for (auto& cls : Classes())
        if (cls.name == name) return &cls;
    return nullptr;
}

NativeBridge* NativeBridge::Find() {
    Engine* e = Engine::TryGet();
    return e ? e->FindModule<NativeBridge>() : nullptr;
}

std::shared_ptr<NativePlugin> NativeBridge::Instance(const NativeClassDesc& cls) {
    auto& slot = instances_[&cls];
    // A factory that returned null is tried again on the next call.
    if (!slot && cls.create) slot = cls.create();
    return slot;
}

void NativeBridge::EndFrame() { SystemOpener::ReapFinished(); }

REGISTER_ENGINE_MODULE(NativeBridge, ModuleRank::EngineUi)

}  // namespace engine
