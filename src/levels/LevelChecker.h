#pragma once
// The level checker: reads a level file, reports every fault it finds, then builds the scene the
// way the game builds it and checks what the game's rules need of it.
#include <filesystem>
#include <string>
#include <vector>

namespace game::levels {

struct CheckOptions {
    bool play = false;  // the autoplay bot must also win the level within its time limit
};

struct CheckResult {
    std::vector<std::string> faults;  // one line each ("file:line:column: message" where the file says where)
    std::string played;               // with `play`: how the bot's game went
};

// No faults when the level is fit to play. `assetFolder` is the game's: its build order says which
// scene the file is, if any.
CheckResult CheckLevel(const std::filesystem::path& file, const std::filesystem::path& assetFolder,
                                    CheckOptions options = {});

}  // namespace game::levels
