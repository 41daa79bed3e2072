#pragma once
// The bridge to native classes: a process-wide registry of classes by fully qualified name, and,
// per running engine, the single object of each class that has been asked for. Game code uses the
// handles in NativeClass.h; this module keeps what they point to, so the objects go when the
// engine goes and handles kept past it turn empty.
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/EngineModule.h"
#include "engine/platform/NativePlugin.h"

namespace engine {

class NativeBridge : public EngineModule {
public:
    // Adds a class; one registered under the same name is replaced.
    static void Register(NativeClassDesc desc);
    static const NativeClassDesc* FindClass(std::string_view name);
    // The running engine's bridge, or nullptr.
    static NativeBridge* Find();

    // The class's single object in this engine, made on first use (nullptr if it cannot be made).
    std::shared_ptr<NativePlugin> Instance(const NativeClassDesc& cls);

    // Reaps system handlers started by SystemOpener that have finished.
    void EndFrame() override;

private:
    std::unordered_map<const NativeClassDesc*, std::shared_ptr<NativePlugin>> instances_;
};

template <class P>
struct NativeClassRegistrar {
    NativeClassRegistrar() {
        NativeBridge::Register({std::string(P::kClassName), [] { return std::unique_ptr<NativePlugin>(new P()); }});
    }
};

#define REGISTER_NATIVE_CLASS(Class) \
    static const ::engine::NativeClassRegistrar<Class> registered_native_class_##Class;

}  // namespace engine
