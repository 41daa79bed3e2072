#pragma once
// The desktop game's command line.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace desktop {

struct CommandLine {
    std::string scene, platform = "phone", saveDir, storeFile, assets, inputFile, recordFile, screenshotFile,
        settingsFile, logFile;
    std::optional<int> frames;
    int drawFrom = 0;  // frames before this one run without drawing (quick late screenshots)
    unsigned seed = 12345;
    bool headless = false, verbose = false, resetProgress = false, fixedTime = false, watch = false;
    bool gles = false, fullscreen = false;
    std::vector<int> safeArea;  // left, right, top, bottom pixels a notch or bar takes; empty for none
};

// The options, or the exit status when the program should stop at once (--help, a bad option:
// CLI11 has printed the reason).
std::variant<CommandLine, int> ParseCommandLine(int argc, const char* const* argv);

}  // namespace desktop
