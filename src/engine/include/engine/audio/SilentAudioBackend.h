#pragma once
// The headless backend: makes no sound and records every play and stop, for tests.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
public:
    void Start(const AudioPlay& play) override { plays_.push_back(play); }
    void Stop(std::uint64_t voice) override { stops_.push_back(voice); }
    void SetListenerVolume(float volume) override { listenerVolume_ = volume; }

    const std::vector<AudioPlay>& plays() const { return plays_; }
    const std::vector<std::uint64_t>& stops() const { return stops_; }
    float listenerVolume() const { return listenerVolume_; }
    // Plays of a clip (by name), and of a clip from one source object (by object name).
    std::size_t Count(std::string_view clip) const;
    std::size_t Count(std::string_view clip, std::string_view sourceName) const;
    void Clear() {
        plays_.clear();
        stops_.clear();
    }

private:
    std::vector<AudioPlay> plays_;
    std::vector<std::uint64_t> stops_;
    float listenerVolume_ = 1;
};

}  // namespace engine
