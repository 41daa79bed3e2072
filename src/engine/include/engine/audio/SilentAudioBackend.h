#pragma once
// The headless backend: makes no sound and records every play and stop, for tests.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MusicTrack.h"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
public:
    void Start(const AudioPlay& play) override { plays_.push_back(play); }
    void Stop(std::uint64_t voice) override { stops_.push_back(voice); }
    void SetListenerVolume(float volume) override { listenerVolume_ = volume; }
    void PlayMusic(const MusicTrack* track) override { music_ = track ? track->name : ""; }
    void SetMusicTension(bool tense) override { tense_ = tense; }
    void PlaySting(const MusicTrack* sting) override { stings_.push_back(sting ? sting->name : ""); }
    void SetPaused(bool paused) override { paused_ = paused; }
    void DropCaches() override { ++cachesDropped_; }

    const std::vector<AudioPlay>& plays() const { return plays_; }
    const std::vector<std::uint64_t>& stops() const { return stops_; }
    float listenerVolume() const { return listenerVolume_; }
    const std::string& music() const { return music_; }  // the track asked for last ("" none)
    bool musicTense() const { return tense_; }
    bool paused() const { return paused_; }
    int cachesDropped() const { return cachesDropped_; }
    const std::vector<std::string>& stings() const { return stings_; }
    // Plays of a clip (by name), and of a clip from one source object (by object name).
    std::size_t Count(std::string_view clip) const;
    std::size_t Count(std::string_view clip, std::string_view sourceName) const;
    void Clear() {
        plays_.clear();
        stops_.clear();
        stings_.clear();
    }

private:
    std::vector<AudioPlay> plays_;
    std::vector<std::uint64_t> stops_;
    float listenerVolume_ = 1;
    std::string music_;
    bool tense_ = false;
    bool paused_ = false;
    int cachesDropped_ = 0;
    std::vector<std::string> stings_;
};

}  // namespace engine
