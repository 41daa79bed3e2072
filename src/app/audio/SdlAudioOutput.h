#pragma once
// The desktop's sound: an SDL2 stereo audio device fed by the engine's mixer. When no device can be
// opened (no sound card, a headless machine) it says so once in the log and stays silent. A worker
// thread of its own synthesises the sound effects and renders every music track ahead (the one
// asked for first), so a scene load never waits for the synthesiser; a track plays once ready.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"

class SdlAudioOutput final : public engine::AudioBackend {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool ok() const { return device_ != 0; }
    const std::string& error() const { return error_; }
    int sampleRate() const { return rate_; }
    std::size_t voices() const;
    // The name of the track the mixer plays now ("" while none, or while it is still rendering).
    std::string playingMusic() const;

    void Start(const engine::AudioPlay& play) override;
    void Stop(std::uint64_t voice) override;
    void SetListenerVolume(float volume) override;
    void MoveVoice(std::uint64_t voice, glm::vec3 position, float pitch) override;
    void SetListener(const engine::ListenerPose& pose) override;
    void PlayMusic(const engine::MusicTrack* track) override;
    void SetMusicTension(bool tense) override;
    void PlaySting(const engine::MusicTrack* sting) override;
    void SetPaused(bool paused) override;
    void DropCaches() override;

    // CPU time the worker has spent so far: sound made ahead, which a frame's cost leaves out.
    double workerCpuSeconds() const;

    // The desktop settings' volumes (0..1): master scales all, then effects and music their own;
    // they never change the game's own listener volume.
    void SetProgramVolume(float master, float effects, float music);

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);
    // Runs `change` on the mixer with the audio thread held off.
    template <class F>
    void WithMixer(F&& change);

    // The worker: makes the effects' samples, then renders each asked-for track once and hands it
    // to the mixer.
    struct Request {
        const engine::MusicTrack* track;
        bool sting;
    };
    void Render(const std::vector<const engine::AudioClip*>& effects);
    void Hand(const engine::MusicTrack* track, bool sting);

    std::uint32_t device_ = 0;
    int rate_ = 44100;
    std::string error_;
    std::unique_ptr<engine::AudioMixer> mixer_;
    std::atomic<float> masterVolume_{1.0f};

    std::mutex renderLock_;  // guards the members below
    std::condition_variable renderWake_;
    std::vector<Request> requests_;
    std::map<const engine::MusicTrack*, std::shared_ptr<const engine::MusicBuffer>> rendered_;
    const engine::MusicTrack* wantedMusic_ = nullptr;  // the last track asked for
    std::atomic<bool> quit_{false};
    std::thread renderer_;
    std::optional<clockid_t> workerClock_;  // the worker's CPU time
};
