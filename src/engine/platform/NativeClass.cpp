/*
 * Resolves native classes by name and forwards string-named calls to their plugins. The
 * constructor looks a class up on Android only, and an unresolved handle quietly gives empty
 * objects. The one static method is "instance" without arguments, which fetches the bridge's
 * shared plugin; calls on the resulting object then go through a weak reference.
 */
#include "engine/platform/NativeClass.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/platform/NativeBridge.h"

namespace engine {

namespace {
// name() returns a reference, so its fallback has to outlive the call.
const std::string kNoName;
}  // namespace

NativeClass::NativeClass(std::string_view fullyQualifiedName) {
    if (!Application::isAndroid()) return;
    class_ = NativeBridge::FindClass(fullyQualifiedName);
    if (!class_) Debug::LogError("Native bridge: no class named \"" + std::string(fullyQualifiedName) + "\"");
}

const std::string& NativeClass::name() const { return class_ ? class_->name : kNoName; }

NativeObject NativeClass::CallStaticWith(std::string_view method, const std::vector<std::string>& args) const {
    if (!class_) return {};
    if (method != "instance" || !args.empty()) {
        Debug::LogError("Native bridge: " + class_->name + " has no static method \"" + std::string(method) +
                        "\" taking " + std::to_string(args.size()) + " strings");
        return {};
    }
    NativeBridge* bridge = NativeBridge::Find();
    if (!bridge) {
        Debug::LogError("Native bridge: the engine runs without its bridge module; " + class_->name + " is unreachable");
        return {};
    }
    return NativeObject(bridge->Instance(*class_), class_->name);
}

void NativeObject::CallWith(std::string_view method, const std::vector<std::string>& args) const {
    // The lock keeps the plugin alive until the call ends; once the plugin is gone, calls do
    // nothing.
    auto plugin = plugin_.lock();
    if (!plugin) return;
    if (!plugin->Call(method, args))
        Debug::LogError("Native bridge: " + className_ + " has no method \"" + std::string(method) + "\" taking " +
                        std::to_string(args.size()) + " strings");
}

}  // namespace engine
