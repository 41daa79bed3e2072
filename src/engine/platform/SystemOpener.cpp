/*
 * Opens URLs by starting an external handler process. OpenURL checks for a scheme, then passes the
 * argument list to an installed launcher or, without one, to Spawn. Spawned process ids are
 * remembered until ReapFinished collects them, so that call has to come round regularly, as it
 * does from NativeBridge::EndFrame.
 */
#include "engine/platform/SystemOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>

#include "engine/Debug.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace engine {

namespace {
SystemOpener::Launcher& CurrentLauncher() {
    static SystemOpener::Launcher launcher;
    return launcher;
}

std::vector<pid_t>& Children() {
    static std::vector<pid_t> children;
    return children;
}
}  // namespace

bool SystemOpener::HasScheme(std::string_view url) {
    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":"
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
    for (std::size_t i = 1; i < url.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (c == ':') return true;
        // Another character before the first colon means there is no scheme: "a/b:c" is refused at
        // the slash.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

bool SystemOpener::OpenURL(std::string_view url) {
    if (!HasScheme(url)) {
        Debug::LogError("OpenURL: refused \"" + std::string(url) + "\": a URL starts with a scheme such as https:");
        return false;
    }
    const std::vector<std::string> argv{kHandler, std::string(url)};
    const Launcher& launcher = CurrentLauncher();
    return launcher ? launcher(argv) : Spawn(argv);
}

void SystemOpener::SetLauncher(Launcher launcher) { CurrentLauncher() = std::move(launcher); }

bool SystemOpener::Spawn(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    // These pointers borrow argv's strings, which must stay unchanged until the spawn call
    // returns.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        Debug::LogWarning(std::string("Could not start ") + argv[0] + ": " + std::strerror(error));
        return false;
    }
    Children().push_back(pid);
    return true;
}

void SystemOpener::ReapFinished() {
    // waitpid gives 0 while a child still runs; a finished child or an error drops the id. Without
    // this, ended children would remain as zombies.
    std::erase_if(Children(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace engine
