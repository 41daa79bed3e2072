#include "audio/SdlAudioOutput.h"

#include <SDL.h>

#include "engine/Debug.h"

SdlAudioOutput::SdlAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = std::string("SDL audio init failed: ") + SDL_GetError();
        engine::Debug::LogError("Sound is off: " + error_);
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    mixer_ = std::make_unique<engine::AudioMixer>(want.freq);
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        error_ = std::string("no audio device: ") + SDL_GetError();
        engine::Debug::LogError("Sound is off: " + error_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    rate_ = have.freq;
    mixer_ = std::make_unique<engine::AudioMixer>(rate_);
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    std::span<float> samples{reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)};
    out->mixer_->Mix(samples);
    // The player's own volume settings, after the game's listener volume.
    const float gain = out->programVolume_.load(std::memory_order_relaxed);
    if (gain != 1.0f)
        for (float& s : samples) s *= gain;
}

void SdlAudioOutput::SetProgramVolume(float master, float effects) {
    programVolume_.store(master * effects, std::memory_order_relaxed);
}

std::size_t SdlAudioOutput::voices() const {
    if (!ok()) return 0;
    SDL_LockAudioDevice(device_);
    const std::size_t n = mixer_->voices();
    SDL_UnlockAudioDevice(device_);
    return n;
}

void SdlAudioOutput::Start(const engine::AudioPlay& play) {
    if (!ok()) return;
    SDL_LockAudioDevice(device_);
    mixer_->Start(play);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::Stop(std::uint64_t voice) {
    if (!ok()) return;
    SDL_LockAudioDevice(device_);
    mixer_->Stop(voice);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::SetListenerVolume(float volume) {
    if (!ok()) return;
    SDL_LockAudioDevice(device_);
    mixer_->SetListenerVolume(volume);
    SDL_UnlockAudioDevice(device_);
}
