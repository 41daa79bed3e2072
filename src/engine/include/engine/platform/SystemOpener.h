#pragma once
// Hands a URL (a web page, a mailto: link) to the system's handler. The handler is started as a
// program with an argument vector through posix_spawnp, never through a shell, so nothing in the
// URL can change what runs. Tests replace the launcher to capture the argument vector.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SystemOpener {
public:
    // The program that opens URLs with the user's preferred application.
    static constexpr const char* kHandler = "xdg-open";

    // Starts a program: argv[0] is looked up in PATH. Returns whether it started; does not wait.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // Opens the URL: { kHandler, url }. A URL that does not start with a scheme ("https:",
    // "mailto:") is refused and logged, so it can never be read as an option or a file name.
    // Returns whether the handler started.
    static bool OpenURL(std::string_view url);

    // Replaces the launcher (for tests); an empty one restores the default, posix_spawnp.
    static void SetLauncher(Launcher launcher);
    // The default launcher.
    static bool Spawn(const std::vector<std::string>& argv);
    // Collects handlers started by Spawn that have exited; called once a frame by the bridge.
    static void ReapFinished();

    static bool HasScheme(std::string_view url);
};

}  // namespace engine
