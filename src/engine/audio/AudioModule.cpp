/*
 * Passes the game's sounds and music on to the backends that play them. Starts, stops and music
 * changes go to a recorder first and then to the output if one is set, so the recorder sees them
 * even when nothing is audible. On each engine update the module sends on a changed listener
 * volume and, with an output present, moves the tracked voices along with their sources. The
 * static Music calls reach the module through the running engine and do nothing when there is
 * none.
 */
#include "engine/audio/AudioModule.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Music.h"
#include "engine/audio/SoundSynth.h"
#include "engine/render/Camera.h"

namespace engine {

float AudioListener::volume() {
    Engine* e = Engine::TryGet();
    return e ? e->listenerVolume() : 1.0f;
}

// Values outside 0 to 1 are pulled in, so 1.5 is passed on as 1. AudioModule forwards the change
// at its next sync.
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
    // SetVolume keeps volumes within 0 to 1, so -1 differs from all of them and makes the sync
    // below reach the new output even if the volume has not changed.
    sentVolume_ = -1;
    SyncListenerVolume();
}

std::uint64_t AudioModule::Start(AudioPlay play) {
    SyncListenerVolume();
    play.voice = nextVoice_++;
    play.listenerVolume = AudioListener::volume();
    recorder_.Start(play);
    if (output_) {
        output_->Start(play);
        // Tracks just the voices that need later updates; a flat sound that does not loop is left
        // to play out.
        if ((play.spatialBlend > 0 || play.loop) && play.clip)
            sounding_.push_back({play.voice, play.source, Time::realtimeSinceStartup() + play.clip->length(), play.loop});
    }
    return play.voice;
}

void AudioModule::Stop(std::uint64_t voice) {
    // AudioSource uses 0 for a voice that no module started, so it may pass its id here unchecked.
    if (voice == 0) return;
    recorder_.Stop(voice);
    if (output_) output_->Stop(voice);
    std::erase_if(sounding_, [&](const Sounding& s) { return s.voice == voice; });
}

const MusicTrack* AudioModule::FindTrack(std::string_view name, const char* what) {
    // An empty name asks for nothing and gives null quietly, while an unknown one also logs a
    // warning.
    if (name.empty()) return nullptr;
    const MusicTrack* track = AssetLibrary::Get().Find<MusicTrack>(name);
    if (!track) Debug::LogWarning("Music: no " + std::string(what) + " \"" + std::string(name) + "\"");
    return track;
}

// Asking for the current track again leaves it running. An empty or unknown name sends a null
// track to the backends and clears music_, so a later request for the earlier track goes through.
void AudioModule::PlayMusic(std::string_view name) {
    if (name == music_) return;
    const MusicTrack* track = FindTrack(name, "track");
    music_ = track ? std::string(name) : "";
    recorder_.PlayMusic(track);
    if (output_) output_->PlayMusic(track);
}

void AudioModule::SetMusicTension(bool tense) {
    if (tense == tense_) return;
    tense_ = tense;
    recorder_.SetMusicTension(tense);
    if (output_) output_->SetMusicTension(tense);
}

void AudioModule::PlaySting(std::string_view name) {
    const MusicTrack* sting = FindTrack(name, "sting");
    if (!sting) return;
    recorder_.PlaySting(sting);
    if (output_) output_->PlaySting(sting);
}

void AudioModule::OnBackground(bool background) {
    recorder_.SetPaused(background);
    if (output_) output_->SetPaused(background);
}

void AudioModule::OnLowMemory() {
    recorder_.DropCaches();
    if (output_) output_->DropCaches();
}

// The first track in the library's order that lists this scene's build index wins. When none does,
// the current music plays on, though its tension has been reset.
void AudioModule::OnSceneLoaded(Scene& scene) {
    SetMusicTension(false);
    AssetLibrary& library = AssetLibrary::Get();
    for (const std::string& name : library.Names<MusicTrack>()) {
        const auto& scenes = library.Find<MusicTrack>(name)->scenes;
        if (std::find(scenes.begin(), scenes.end(), scene.buildIndex()) != scenes.end()) return PlayMusic(name);
    }
}

void AudioModule::FollowSources() {
    ListenerPose pose;
    Ref<Camera> camera = Camera::main();
    Ref<GameObject> hero = GameObject::FindWithTag("Player");
    if (camera) {
        pose.position = camera->transform().position();
        pose.right = camera->transform().right();
    }
    // The Player object, if there is one, sets where sound is heard from, while the right-hand
    // direction stays the camera's.
    if (hero) pose.position = hero->transform().position();
    output_->SetListener(pose);

    const double now = Time::realtimeSinceStartup();
    // This must come before the loop below, which uses source without a check. The end time is
    // ignored for loops, which leave through Stop or when their source is gone.
    std::erase_if(sounding_, [&](const Sounding& s) { return !s.source || (!s.loop && now >= s.endsAt); });
    for (const Sounding& s : sounding_) {
        Ref<AudioSource> source = s.source->GetComponent<AudioSource>();
        output_->MoveVoice(s.voice, s.source->transform().position(), source ? source->pitch : 1.0f);
    }
}

void AudioModule::SyncListenerVolume() {
    const float v = AudioListener::volume();
    if (v == sentVolume_) return;
    sentVolume_ = v;
    recorder_.SetListenerVolume(v);
    if (output_) output_->SetListenerVolume(v);
}

void AudioModule::EngineUpdate(float, float) {
    SyncListenerVolume();
    if (output_) FollowSources();
}

void Music::Play(std::string_view track) {
    if (AudioModule* m = AudioModule::Find()) m->PlayMusic(track);
}

void Music::SetTension(bool tense) {
    if (AudioModule* m = AudioModule::Find()) m->SetMusicTension(tense);
}

void Music::Sting(std::string_view sting) {
    if (AudioModule* m = AudioModule::Find()) m->PlaySting(sting);
}

REGISTER_ENGINE_MODULE(AudioModule, ModuleRank::Audio)

}  // namespace engine
