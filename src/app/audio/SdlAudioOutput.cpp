#include "audio/SdlAudioOutput.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <pthread.h>

#include "engine/Debug.h"
#include "engine/assets/Assets.h"
#include "engine/audio/MusicTrack.h"

namespace {

// libasound reports every failed probe (no card, no configuration) straight to stderr. SDL opens
// the same libasound, so one handler of ours keeps those lines off the terminal; SDL's own error,
// which says the same in one line, still reaches the log.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SdlAudioOutput::SdlAudioOutput() {
    snd_lib_error_set_handler(&QuietAlsa);
    mixer_ = std::make_unique<engine::AudioMixer>(rate_);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = std::string("SDL audio init failed: ") + SDL_GetError();
        engine::Debug::LogError("Sound is off: " + error_);
        return;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 512;  // about 12 ms: a punch is heard with its hit
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        error_ = std::string("no audio device: ") + SDL_GetError();
        engine::Debug::LogError("Sound is off: " + error_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    rate_ = have.freq;
    mixer_ = std::make_unique<engine::AudioMixer>(rate_);
    // Every track is rendered ahead, in the background, so the next scene's music is ready; SDL's
    // dummy driver (tests, screenshots) has nobody listening, so it renders only what is asked for.
    if (std::string_view(SDL_GetCurrentAudioDriver()) != "dummy")
        for (const std::string& name : engine::AssetLibrary::Get().Names<engine::MusicTrack>())
            requests_.push_back({engine::AssetLibrary::Get().Find<engine::MusicTrack>(name), false});
    std::vector<const engine::AudioClip*> effects;
    for (const std::string& name : engine::AssetLibrary::Get().Names<engine::AudioClip>())
        effects.push_back(engine::AssetLibrary::Get().Find<engine::AudioClip>(name));
    renderer_ = std::thread([this, effects = std::move(effects)] { Render(effects); });
    if (clockid_t clock; pthread_getcpuclockid(renderer_.native_handle(), &clock) == 0) workerClock_ = clock;
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ == 0) return;
    {
        std::lock_guard lock(renderLock_);
        quit_ = true;  // a render under way stops at its next note
    }
    renderWake_.notify_all();
    renderer_.join();
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlAudioOutput::workerCpuSeconds() const {
    timespec used{};
    if (!workerClock_ || clock_gettime(*workerClock_, &used) != 0) return 0.0;
    return double(used.tv_sec) + double(used.tv_nsec) * 1e-9;
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* out = static_cast<SdlAudioOutput*>(self);
    std::span<float> samples{reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)};
    out->mixer_->Mix(samples);
    const float gain = out->masterVolume_.load(std::memory_order_relaxed);
    if (gain != 1.0f)
        for (float& s : samples) s *= gain;
}

template <class F>
void SdlAudioOutput::WithMixer(F&& change) {
    if (!ok()) return;
    SDL_LockAudioDevice(device_);
    change(*mixer_);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::SetProgramVolume(float master, float effects, float music) {
    masterVolume_.store(std::clamp(master, 0.0f, 1.0f), std::memory_order_relaxed);
    WithMixer([&](engine::AudioMixer& m) { m.SetBusVolumes(effects, music); });
}

std::size_t SdlAudioOutput::voices() const {
    if (!ok()) return 0;
    SDL_LockAudioDevice(device_);
    const std::size_t n = mixer_->voices();
    SDL_UnlockAudioDevice(device_);
    return n;
}

std::string SdlAudioOutput::playingMusic() const {
    if (!ok()) return "";
    SDL_LockAudioDevice(device_);
    const engine::MusicBuffer* music = mixer_->music();
    std::string name = music ? music->name : "";
    SDL_UnlockAudioDevice(device_);
    return name;
}

void SdlAudioOutput::Start(const engine::AudioPlay& play) {
    WithMixer([&](engine::AudioMixer& m) { m.Start(play); });
}

void SdlAudioOutput::Stop(std::uint64_t voice) {
    WithMixer([&](engine::AudioMixer& m) { m.Stop(voice); });
}

void SdlAudioOutput::SetListenerVolume(float volume) {
    WithMixer([&](engine::AudioMixer& m) { m.SetListenerVolume(volume); });
}

void SdlAudioOutput::MoveVoice(std::uint64_t voice, glm::vec3 position, float pitch) {
    WithMixer([&](engine::AudioMixer& m) { m.MoveVoice(voice, position, pitch); });
}

void SdlAudioOutput::SetListener(const engine::ListenerPose& pose) {
    WithMixer([&](engine::AudioMixer& m) { m.SetListener(pose); });
}

void SdlAudioOutput::SetMusicTension(bool tense) {
    WithMixer([&](engine::AudioMixer& m) { m.SetMusicTension(tense); });
}

void SdlAudioOutput::SetPaused(bool paused) {
    if (ok()) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

// The track playing now stays (the mixer holds it too); the others render again when asked for.
void SdlAudioOutput::DropCaches() {
    std::lock_guard lock(renderLock_);
    std::erase_if(rendered_, [this](const auto& entry) { return entry.first != wantedMusic_; });
}

void SdlAudioOutput::PlayMusic(const engine::MusicTrack* track) {
    if (!ok()) return;
    std::shared_ptr<const engine::MusicBuffer> ready;
    {
        std::lock_guard lock(renderLock_);
        wantedMusic_ = track;
        if (track) {
            auto it = rendered_.find(track);
            if (it == rendered_.end()) {
                requests_.insert(requests_.begin(), {track, false});  // before the ones rendered ahead
                renderWake_.notify_all();
                return;
            }
            ready = it->second;
        }
    }
    WithMixer([&](engine::AudioMixer& m) { m.PlayMusic(ready); });
}

void SdlAudioOutput::PlaySting(const engine::MusicTrack* sting) {
    if (!ok() || !sting) return;
    std::shared_ptr<const engine::MusicBuffer> ready;
    {
        std::lock_guard lock(renderLock_);
        auto it = rendered_.find(sting);
        if (it == rendered_.end()) {
            requests_.insert(requests_.begin(), {sting, true});
            renderWake_.notify_all();
            return;
        }
        ready = it->second;
    }
    WithMixer([&](engine::AudioMixer& m) { m.PlaySting(ready); });
}

void SdlAudioOutput::Render(const std::vector<const engine::AudioClip*>& effects) {
    // The sound effects are synthesised on first use: make them all now, before anything plays.
    for (const engine::AudioClip* clip : effects) {
        if (quit_) return;
        clip->Samples();
    }
    std::unique_lock lock(renderLock_);
    for (;;) {
        renderWake_.wait(lock, [this] { return quit_ || !requests_.empty(); });
        if (quit_) return;
        const Request request = requests_.front();
        requests_.erase(requests_.begin());
        if (!rendered_.contains(request.track)) {
            lock.unlock();
            auto buffer = std::make_shared<const engine::MusicBuffer>(engine::RenderMusic(*request.track, rate_, &quit_));
            lock.lock();
            if (quit_) return;
            rendered_[request.track] = std::move(buffer);
        } else if (!request.sting) {
            continue;  // rendered ahead already, and handed over when it was asked for
        }
        Hand(request.track, request.sting);
    }
}

// Called by the worker with renderLock_ held.
void SdlAudioOutput::Hand(const engine::MusicTrack* track, bool sting) {
    std::shared_ptr<const engine::MusicBuffer> buffer = rendered_[track];
    if (sting) WithMixer([&](engine::AudioMixer& m) { m.PlaySting(buffer); });
    else if (track == wantedMusic_) WithMixer([&](engine::AudioMixer& m) { m.PlayMusic(buffer); });
}
