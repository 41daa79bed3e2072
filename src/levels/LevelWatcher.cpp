#include "levels/LevelWatcher.h"

#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"

namespace game::levels {

namespace {

std::filesystem::file_time_type StampOf(const std::filesystem::path& file) {
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(file, ec);
    return ec ? std::filesystem::file_time_type{} : stamp;
}

}  // namespace

LevelWatcher::LevelWatcher(engine::Engine& engine, const std::filesystem::path& assetFolder) : engine_(engine) {
    try {
        const auto order = assetFolder / "build.json";
        for (const engine::BuildOrderEntry& e : engine::ParseBuildOrder(engine::ReadTextFile(order), order.string()))
            files_[e.index] = assetFolder / e.file;
    } catch (const engine::SceneFileError& e) {
        message_ = e.what();
    }
    for (engine::SceneEntry entry : engine_.buildOrder()) {
        entry.build = [inner = std::move(entry.build), build = build_](engine::Scene& scene) {
            build->done = true;
            build->fault.clear();
            try {
                if (inner) inner(scene);
            } catch (const std::exception& e) {
                const std::string what = e.what();
                build->fault = what.substr(0, what.find('\n'));
                throw;
            }
        };
        engine_.AddScene(std::move(entry));
    }
}

void LevelWatcher::Poll() {
    // The outcome of a reload asked for in the last frame: the new scene, or the old one playing on.
    if (reloading_ && build_->done) {
        reloading_ = false;
        message_ = build_->fault;
        if (!message_.empty()) engine::Debug::LogWarning("Live reload: " + message_);
    }
    const engine::Scene* scene = engine_.scene();
    if (!scene) return;
    auto file = files_.find(scene->buildIndex());
    if (file == files_.end()) return;
    if (scene != watched_) {
        // A scene was built (another one, or this one again): from its file as it is now. A fault
        // of another scene's file is of no more concern.
        if (scene->buildIndex() != watchedIndex_) message_.clear();
        stamp_ = StampOf(file->second);
        watched_ = scene;
        watchedIndex_ = scene->buildIndex();
        return;
    }
    const auto stamp = StampOf(file->second);
    if (stamp == stamp_ || reloading_) return;
    stamp_ = stamp;
    build_->done = false;
    reloading_ = true;
    engine_.RequestLoad(scene->buildIndex());
}

}  // namespace game::levels
