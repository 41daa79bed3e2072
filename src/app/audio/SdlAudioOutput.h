#pragma once
// The desktop's sound: an SDL2 audio device fed by the engine's mixer. When no device can be
// opened (no sound card, a headless machine) it says so once in the log and stays silent.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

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

    void Start(const engine::AudioPlay& play) override;
    void Stop(std::uint64_t voice) override;
    void SetListenerVolume(float volume) override;
    // The desktop settings' master and effects volumes (0..1), applied after the listener volume;
    // they never change the game's own listener volume.
    void SetProgramVolume(float master, float effects);

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    int rate_ = 44100;
    std::string error_;
    std::unique_ptr<engine::AudioMixer> mixer_;
    std::atomic<float> programVolume_{1.0f};
};
