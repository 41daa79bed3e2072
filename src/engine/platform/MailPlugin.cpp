/*
 * Opens a mail draft through the system's URL handler, with the package name and version already
 * in the body.
 */
#include "engine/platform/MailPlugin.h"

#include "engine/platform/MailtoLink.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/SystemOpener.h"

namespace engine {

std::string MailPlugin::Link(std::string_view subject, std::string_view packageName, std::string_view version,
                             std::string_view to) {
    const std::string body = "App: " + std::string(packageName) + "\nVersion: " + std::string(version) + "\n\n";
    return MailtoLink::Build(to, subject, body);
}

// Arguments come as subject, package name, version and recipient. True means the call was
// recognised, not that a mail program started.
bool MailPlugin::Call(std::string_view method, const std::vector<std::string>& args) {
    if (method != "sendEmail" || args.size() != 4) return false;
    SystemOpener::OpenURL(Link(args[0], args[1], args[2], args[3]));
    return true;
}

REGISTER_NATIVE_CLASS(MailPlugin)

}  // namespace engine
