/*
 * Settles where progress is kept and which scene comes first. ProgressFile picks a path, OpenStore
 * opens a store at such a path, ResetProgress deletes what lies there after asking, and
 * FindStartScene looks a scene up in the engine's build order. The functions share no state.
 */
#include "desktop/GameSession.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <system_error>

namespace desktop {

std::filesystem::path ProgressFile(const std::string& saveDir) {
    return saveDir.empty() ? engine::DefaultProgressStorePath() : std::filesystem::path(saveDir) / "progress.db";
}

std::unique_ptr<engine::ProgressStore> OpenStore(const std::filesystem::path& file) {
    auto opened = engine::OpenProgressStore(file);
    // An error does not end the call: it is printed, and the store that came with it is still
    // handed on.
    if (!opened.error.empty()) std::fprintf(stderr, "%s\n", opened.error.c_str());
    return std::move(opened.store);
}

bool ResetProgress(const std::filesystem::path& file) {
    std::cout << "Clear all saved progress (levels, cash, shop) in " << file.string() << "? [y/N] " << std::flush;
    std::string answer;
    std::getline(std::cin, answer);
    // An empty line or the end of input leaves the answer empty, which counts as no.
    if (answer != "y" && answer != "Y" && answer != "yes") return false;
    // The suffixes are those of SQLite's side files; a journal or log left behind could be applied
    // to a later database of the same name. A file that does not exist is no error for remove, and
    // the error_code form does not throw.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::error_code ec;
        std::filesystem::remove(file.string() + suffix, ec);
    }
    std::cout << "Saved progress cleared.\n";
    return true;
}

std::optional<int> FindStartScene(const engine::Engine& engine, const std::string& scene, std::string& error) {
    const auto& order = engine.buildOrder();
    if (order.empty()) {
        error = "the build order is empty";
        return std::nullopt;
    }
    if (scene.empty()) return order.front().index;
    // All digits is an index (one too large for an int is no scene either), anything else a name.
    int index = -1;
    // "12" is looked up as an index, "level2" as a name. "99999999999" is all digits but overflows
    // int, so from_chars reports an error and the entry stays null.
    const bool digits = scene.find_first_not_of("0123456789") == std::string::npos;
    const bool fits = std::from_chars(scene.data(), scene.data() + scene.size(), index).ec == std::errc{};
    const engine::SceneEntry* entry = !digits ? engine.FindScene(scene) : fits ? engine.FindScene(index) : nullptr;
    if (!entry) {
        error = "no scene \"" + scene + "\" in the build order";
        return std::nullopt;
    }
    return entry->index;
}

}  // namespace desktop
