#pragma once
// The project's mail plugin, reached through the native bridge as
// "com.cellbreak.plugins.MailComposer": "sendEmail" with the subject, the app's package name, its
// version and the recipient builds a mailto: link and opens it with the system's handler.
#include "engine/platform/NativePlugin.h"

namespace engine {

class MailPlugin : public NativePlugin {
public:
    static constexpr const char* kClassName = "com.cellbreak.plugins.MailComposer";

    bool Call(std::string_view method, const std::vector<std::string>& args) override;

    // The link "sendEmail" opens.
    static std::string Link(std::string_view subject, std::string_view packageName, std::string_view version,
                            std::string_view to);
};

}  // namespace engine
