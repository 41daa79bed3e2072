#pragma once
// Handles to native classes and their objects, as the game holds them. Off Android every handle is
// empty and every call through one has no effect; the game relies on that.
//
//   NativeClass exitClass("com.cellbreak.plugins.ExitDialog");
//   NativeObject exitClassObject = exitClass.CallStatic("instance");
//   exitClassObject.Call("CreateExitDialog");
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NativePlugin;
struct NativeClassDesc;

class NativeObject {
public:
    NativeObject() = default;

    // Empty off Android, from a failed static call, or once the engine that made it is gone.
    bool empty() const { return plugin_.expired(); }
    explicit operator bool() const { return !empty(); }

    // An instance call with string arguments; no result. An empty handle does nothing; a method
    // the plugin does not have is logged and does nothing.
    template <class... A>
    void Call(std::string_view method, const A&... args) const {
        CallWith(method, {std::string(args)...});
    }
    void CallWith(std::string_view method, const std::vector<std::string>& args) const;

private:
    friend class NativeClass;
    NativeObject(std::weak_ptr<NativePlugin> plugin, std::string className)
        : plugin_(std::move(plugin)), className_(std::move(className)) {}

    std::weak_ptr<NativePlugin> plugin_;
    std::string className_;  // for log lines
};

class NativeClass {
public:
    NativeClass() = default;
    // Looks a class up by its fully qualified name. Off Android the handle is empty; on Android an
    // unknown name is logged and the handle is empty.
    explicit NativeClass(std::string_view fullyQualifiedName);

    bool empty() const { return class_ == nullptr; }
    explicit operator bool() const { return !empty(); }
    const std::string& name() const;

    // A static call that returns an object. The bridge's classes have one: "instance", no
    // arguments, which returns the class's single object. Anything else is logged and returns an
    // empty object; so does any call through an empty handle (silently).
    template <class... A>
    NativeObject CallStatic(std::string_view method, const A&... args) const {
        return CallStaticWith(method, {std::string(args)...});
    }
    NativeObject CallStaticWith(std::string_view method, const std::vector<std::string>& args) const;

private:
    const NativeClassDesc* class_ = nullptr;
};

}  // namespace engine
