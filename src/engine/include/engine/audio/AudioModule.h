#pragma once
// The audio layer of a running engine: it starts the synthesised sounds in the asset library,
// hands every play to the silent recorder and to the output backend (when the program set one),
// and passes listener-volume changes on. While an output listens it also follows the positional
// and looping voices' sources each frame (where they are, their pitch) and the listener: at the
// hero (the object tagged "Player"), facing as the main camera does, so a sound on the screen's
// left is heard on the left; at the main camera when there is no hero.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

class AudioModule final : public EngineModule {
public:
    AudioModule();
    static AudioModule* Find();  // the running engine's, or nullptr

    // The program's sound output (the desktop's SDL2 output); none in headless runs.
    void SetOutput(std::unique_ptr<AudioBackend> output);
    AudioBackend* output() const { return output_.get(); }
    // Every play since the engine started (or the last Clear).
    SilentAudioBackend& recorder() { return recorder_; }

    std::uint64_t Start(AudioPlay play);
    void Stop(std::uint64_t voice);

    // Music requests (engine::Music's); an unknown track or sting is one log line and no sound.
    void PlayMusic(std::string_view track);
    void SetMusicTension(bool tense);
    void PlaySting(std::string_view sting);
    const std::string& musicTrack() const { return music_; }

    void OnSceneLoaded(Scene& scene) override;
    void EngineUpdate(float deltaTime, float unscaledDeltaTime) override;
    // The recorder and the output fall silent in the background; low memory drops their caches.
    void OnBackground(bool background) override;
    void OnLowMemory() override;

private:
    struct Sounding {
        std::uint64_t voice;
        Ref<GameObject> source;
        double endsAt;  // real seconds; ignored when looping
        bool loop;
    };
    void SyncListenerVolume();
    void FollowSources();
    const MusicTrack* FindTrack(std::string_view name, const char* what);

    SilentAudioBackend recorder_;
    std::unique_ptr<AudioBackend> output_;
    std::uint64_t nextVoice_ = 1;
    float sentVolume_ = -1;
    std::vector<Sounding> sounding_;  // positional or looping voices, kept only while an output listens
    std::string music_;
    bool tense_ = false;
};

}  // namespace engine
