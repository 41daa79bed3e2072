/*
 * Lets an AudioClip put off making its samples until they are first read, and holds the one shared
 * AssetLibrary.
 */
#include "engine/assets/Assets.h"

#include <mutex>

namespace engine {

struct LazySamples {
    std::once_flag once;
    std::function<std::vector<float>()> recipe;
    std::vector<float> samples;
};

void AudioClip::MakeOnFirstUse(std::size_t frameCount, std::function<std::vector<float>()> recipe) {
    samples.clear();
    frames = frameCount;
    // A new object brings a new once_flag, which can't be reset, so a clip can be given another
    // recipe.
    lazy_ = std::make_shared<LazySamples>();
    lazy_->recipe = std::move(recipe);
}

const std::vector<float>& AudioClip::Samples() const {
    if (!lazy_) return samples;
    // Threads that ask together wait here until one has run the recipe.
    std::call_once(lazy_->once, [this] {
        lazy_->samples = lazy_->recipe();
        lazy_->samples.resize(frames);  // the length it was registered with, whatever the recipe made
    });
    return lazy_->samples;
}

AssetLibrary& AssetLibrary::Get() {
    static AssetLibrary library;
    return library;
}

}  // namespace engine
