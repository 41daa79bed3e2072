#include "engine/audio/AudioModule.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundSynth.h"

namespace engine {

float AudioListener::volume() {
    Engine* e = Engine::TryGet();
    return e ? e->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float v) {
    if (Engine* e = Engine::TryGet()) e->SetListenerVolume(std::clamp(v, 0.0f, 1.0f));
}

std::size_t SilentAudioBackend::Count(std::string_view clip) const {
    return static_cast<std::size_t>(std::count_if(plays_.begin(), plays_.end(), [&](const AudioPlay& p) { return p.clipName == clip; }));
}

std::size_t SilentAudioBackend::Count(std::string_view clip, std::string_view sourceName) const {
    return static_cast<std::size_t>(std::count_if(plays_.begin(), plays_.end(), [&](const AudioPlay& p) {
        return p.clipName == clip && p.sourceName == sourceName;
    }));
}

AudioModule::AudioModule() { SoundSynth::RegisterAll(); }

AudioModule* AudioModule::Find() {
    Engine* e = Engine::TryGet();
    return e ? e->FindModule<AudioModule>() : nullptr;
}

void AudioModule::SetOutput(std::unique_ptr<AudioBackend> output) {
    output_ = std::move(output);
    sentVolume_ = -1;
    SyncListenerVolume();
}

std::uint64_t AudioModule::Start(AudioPlay play) {
    SyncListenerVolume();
    play.voice = nextVoice_++;
    play.listenerVolume = AudioListener::volume();
    recorder_.Start(play);
    if (output_) output_->Start(play);
    return play.voice;
}

void AudioModule::Stop(std::uint64_t voice) {
    if (voice == 0) return;
    recorder_.Stop(voice);
    if (output_) output_->Stop(voice);
}

void AudioModule::SyncListenerVolume() {
    const float v = AudioListener::volume();
    if (v == sentVolume_) return;
    sentVolume_ = v;
    recorder_.SetListenerVolume(v);
    if (output_) output_->SetListenerVolume(v);
}

void AudioModule::EngineUpdate(float, float) { SyncListenerVolume(); }

REGISTER_ENGINE_MODULE(AudioModule, ModuleRank::Audio)

}  // namespace engine
