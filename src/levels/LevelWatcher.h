#pragma once
// Live reload for level makers: while the game runs, the running scene's file (a level file or a
// scene file of the build order) is watched, and each time it is saved the scene is loaded again
// from it. A file that does not build leaves the running scene playing; `message()` then says
// why, in one line, until a save builds again. A save is loaded once its file has stood still for
// `settle` (wall-clock time): an editor that truncates, writes and touches the file is read once,
// whole.
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace game::levels {

class LevelWatcher {
public:
    // Call after the build order is registered: every scene's builder is wrapped to note its faults.
    LevelWatcher(engine::Engine& engine, const std::filesystem::path& assetFolder,
                 std::chrono::milliseconds settle = std::chrono::milliseconds(250));

    // Once a frame, before the engine runs it.
    void Poll();
    const std::string& message() const { return message_; }
    // Reloads that built, since the start.
    int reloads() const { return reloads_; }

private:
    struct Build {
        std::string fault;   // of the last build, first line
        unsigned count = 0;  // builds tried, of any scene
    };
    engine::Engine& engine_;
    std::map<int, std::filesystem::path> files_;  // scene index → its file
    std::shared_ptr<Build> build_ = std::make_shared<Build>();
    unsigned seenBuilds_ = 0;
    int watchedIndex_ = -1;                       // the scene whose file is watched
    std::filesystem::file_time_type stamp_{};     // its file's time when last seen
    const std::chrono::milliseconds settle_;
    std::chrono::steady_clock::time_point changedAt_{};  // when its time last changed
    bool changed_ = false;                        // saved since it was last loaded or tried
    bool reloading_ = false;
    std::string message_;
    int reloads_ = 0;
};

}  // namespace game::levels
