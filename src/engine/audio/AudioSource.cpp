/*
 * Plays clips for one game object through the AudioModule. The source holds one main voice, which
 * each successful Play replaces, and a list of one-shots that may overlap. It judges whether a
 * voice is over by comparing the end time stored at its start with the real-time clock. Disabling
 * or destroying the component stops the voices that are still running.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioModule.h"

namespace engine {

void AudioSource::Warn(const std::string& what) {
    // insert succeeds just once per message, so a faulty Play called every frame does not flood
    // the log.
    if (warned_.insert(what).second) Debug::LogWarning("AudioSource on \"" + gameObject().name() + "\": " + what);
}

bool AudioSource::CanPlay(const AudioClip* c, const char* what) {
    if (!isActiveAndEnabled()) {
        Warn(std::string("cannot ") + what + " while switched off");
        return false;
    }
    if (!c) {
        Warn(std::string("no clip to ") + what);
        return false;
    }
    return true;
}

AudioSource::Voice AudioSource::StartVoice(const AudioClip& c, float vol, bool looping, bool oneShot) {
    AudioPlay play;
    play.source = &gameObject();
    play.sourceName = gameObject().name();
    play.clip = &c;
    play.clipName = c.name;
    play.oneShot = oneShot;
    play.loop = looping;
    play.volume = vol;
    play.pitch = pitch;
    play.spatialBlend = spatialBlend;
    play.position = transform().position();
    AudioModule* m = AudioModule::Find();
    const std::uint64_t id = m ? m->Start(play) : 0;
    return {id, Time::realtimeSinceStartup() + c.length(), looping};
}

void AudioSource::Play() {
    if (!CanPlay(clip.get(), "play")) return;
    // The old voice is stopped before main_ is overwritten, because its id is kept nowhere else in
    // the source and a loop could not be ended without it.
    if (auto* m = AudioModule::Find()) m->Stop(main_.id);
    main_ = StartVoice(*clip, volume, loop, false);
}

void AudioSource::PlayOneShot(AssetRef<AudioClip> oneShot, float volumeScale) {
    if (!CanPlay(oneShot.get(), "play once")) return;
    const double now = Time::realtimeSinceStartup();
    // Clears out finished voices on each call, so the list does not grow with every shot.
    std::erase_if(oneShots_, [&](const Voice& v) { return v.endsAt <= now; });
    oneShots_.push_back(StartVoice(*oneShot, volume * volumeScale, false, true));
}

void AudioSource::Stop() {
    AudioModule* m = AudioModule::Find();
    // A voice past its end time needs no stop, so just loops and unfinished voices are passed on.
    if (m && main_.id && (main_.loop || main_.endsAt > Time::realtimeSinceStartup())) m->Stop(main_.id);
    main_ = {};
    if (m)
        for (const Voice& v : oneShots_)
            if (v.endsAt > Time::realtimeSinceStartup()) m->Stop(v.id);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const double now = Time::realtimeSinceStartup();
    // The end time says nothing about a loop, which counts as playing until Stop clears main_.
    if (main_.id && (main_.loop || now < main_.endsAt)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Voice& v) { return now < v.endsAt; });
}

void AudioSource::OnEnable() {
    // Testing the clip here keeps a source without one from logging a warning each time it is
    // enabled.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::reflect(Reflection<AudioSource>& r) {
    r.field("clip", &AudioSource::clip);
    r.field("volume", &AudioSource::volume);
    r.field("loop", &AudioSource::loop);
    r.field("playOnAwake", &AudioSource::playOnAwake);
    r.field("pitch", &AudioSource::pitch);
    r.field("spatialBlend", &AudioSource::spatialBlend);
    r.method("Play", &AudioSource::Play);
    r.method("Stop", &AudioSource::Stop);
}

REGISTER_COMPONENT(AudioSource)

}  // namespace engine
