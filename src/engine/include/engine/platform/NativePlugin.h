#pragma once
// A native class that the game reaches through the bridge by its fully qualified name: its single
// object answers instance calls with string arguments. The project's own plugins register here at
// start-up, next to their definition:
//
//   REGISTER_NATIVE_CLASS(ExitDialogPlugin)   // uses ExitDialogPlugin::kClassName
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NativePlugin {
public:
    virtual ~NativePlugin() = default;
    // An instance call. Returns false when the plugin has no method of that name taking that many
    // strings; the bridge logs it and nothing happens.
    virtual bool Call(std::string_view method, const std::vector<std::string>& args) = 0;
};

struct NativeClassDesc {
    std::string name;  // fully qualified, e.g. "com.cellbreak.plugins.ExitDialog"
    // Makes the class's single object, on its first static "instance" call in a running engine.
    std::function<std::unique_ptr<NativePlugin>()> create;
};

}  // namespace engine
