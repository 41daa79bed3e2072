/*
 * Reloads the running scene when its file changes on disk. The constructor wraps each scene's
 * builder so that builds are counted and their faults kept; Poll, called repeatedly, compares that
 * count with the last one it saw, then watches the file's time stamp and asks for a load once it
 * has settled.
 */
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
    // A file that cannot be read for its time gets the default stamp, so one that vanishes during
    // a save counts as changed and nothing is thrown.
    return ec ? std::filesystem::file_time_type{} : stamp;
}

}  // namespace

LevelWatcher::LevelWatcher(engine::Engine& engine, const std::filesystem::path& assetFolder, std::chrono::milliseconds settle)
    : engine_(engine), settle_(settle) {
    try {
        const auto order = assetFolder / "build.json";
        for (const engine::BuildOrderEntry& e : engine::ParseBuildOrder(engine::ReadTextFile(order), order.string()))
            files_[e.index] = assetFolder / e.file;
    } catch (const engine::SceneFileError& e) {
        message_ = e.what();
    }
    for (engine::SceneEntry entry : engine_.buildOrder()) {
        entry.build = [inner = std::move(entry.build), build = build_](engine::Scene& scene) {
            ++build->count;
            build->fault.clear();
            try {
                if (inner) inner(scene);
            } catch (const std::exception& e) {
                const std::string what = e.what();
                // Only the first line is kept for the message; a level's error text can hold many.
                // The exception is passed on, so the engine still sees the load fail.
                build->fault = what.substr(0, what.find('\n'));
                throw;
            }
        };
        engine_.AddScene(std::move(entry));
    }
}

void LevelWatcher::Poll() {
    const engine::Scene* scene = engine_.scene();
    if (build_->count != seenBuilds_) {
        seenBuilds_ = build_->count;
        if (reloading_) {
            // The outcome of the reload asked for: the new scene, or the old one playing on.
            reloading_ = false;
            message_ = build_->fault;
            if (!message_.empty()) engine::Debug::LogWarning("Live reload: " + message_);
            else ++reloads_;
        } else if (build_->fault.empty() && scene) {
            // Another scene (or this one again, by the game's own load): watched from its file as
            // it is now; a fault of the scene before is of no more concern.
            message_.clear();
            // No scene matches -1, so the code below takes a fresh stamp and drops any pending
            // change.
            watchedIndex_ = -1;
        }
    }
    if (!scene) return;
    auto file = files_.find(scene->buildIndex());
    if (file == files_.end()) return;
    const auto now = std::chrono::steady_clock::now();
    if (scene->buildIndex() != watchedIndex_) {
        watchedIndex_ = scene->buildIndex();
        stamp_ = StampOf(file->second);
        changed_ = false;
        return;
    }
    if (const auto stamp = StampOf(file->second); stamp != stamp_) {
        // Each new stamp restarts the wait. With a settle time of 200 ms, writes noticed at 0 and
        // 150 ms lead to a reload at the first poll from 350 ms on.
        stamp_ = stamp;
        changedAt_ = now;
        changed_ = true;
        return;
    }
    if (!changed_ || reloading_ || now - changedAt_ < settle_) return;
    changed_ = false;
    // Stays set until a build has been counted, which prevents a second request in the meantime.
    reloading_ = true;
    engine_.RequestLoad(scene->buildIndex());
}

}  // namespace game::levels
