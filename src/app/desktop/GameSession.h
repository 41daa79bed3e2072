#pragma once
// What both programs do before the first frame: open the saved progress, set up the engine with
// the game's build order, and find the scene to start with.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace desktop {

// The saved-progress file: `saveDir`/progress.db when a folder is given, else the user's data folder.
std::filesystem::path ProgressFile(const std::string& saveDir);

// Opens the store; a damaged or unreadable one is reported on stderr and a memory store used.
std::unique_ptr<engine::ProgressStore> OpenStore(const std::filesystem::path& file);

// Asks on the terminal, then removes the progress file and its journal. Returns false on "no".
bool ResetProgress(const std::filesystem::path& file);

// The build index of `scene` (an index or a name; empty: the first of the build order), or nothing
// with an error line.
std::optional<int> FindStartScene(const engine::Engine& engine, const std::string& scene, std::string& error);

}  // namespace desktop
