#pragma once
// Where played sounds go. The engine keeps sources and clips; a backend turns plays into sound (the
// desktop's SDL2 output) or into a record (the silent backend, for headless runs and tests).
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Ref.h"
#include "engine/assets/Assets.h"

namespace engine {

class GameObject;
struct MusicTrack;

// One play: a voice of a source that runs to the clip's end (or until stopped, when it loops).
struct AudioPlay {
    std::uint64_t voice = 0;  // unique per play
    Ref<GameObject> source;   // the object whose audio source played it
    std::string sourceName;
    const AudioClip* clip = nullptr;
    std::string clipName;
    bool oneShot = false;  // PlayOneShot (else Play, which replaces the source's previous clip)
    bool loop = false;
    float volume = 1;      // the source's volume times the one-shot's scale
    float listenerVolume = 1;  // the global listener volume when it started
    float pitch = 1;           // playback speed: 2 is an octave up
    float spatialBlend = 0;    // 0: heard as is (the hero, menus); 1: panned and fading with distance
    glm::vec3 position{0.0f};  // the source's world position when it started
};

// Where the player hears from: the position sets the fall-off, `right` the pan.
struct ListenerPose {
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Start(const AudioPlay& play) = 0;
    virtual void Stop(std::uint64_t voice) = 0;
    // Scales everything that plays, from now on (0 silences, 1 is full).
    virtual void SetListenerVolume(float volume) = 0;

    // Sources move and engines change pitch while they sound; the silent backend ignores these.
    virtual void MoveVoice(std::uint64_t /*voice*/, glm::vec3 /*position*/, float /*pitch*/) {}
    virtual void SetListener(const ListenerPose& /*pose*/) {}

    // Music: the track to cross-fade to (nullptr fades out), how tense it plays, a sting on top.
    virtual void PlayMusic(const MusicTrack* /*track*/) {}
    virtual void SetMusicTension(bool /*tense*/) {}
    virtual void PlaySting(const MusicTrack* /*sting*/) {}

    // The app in the background: all sound stops until it comes back, then goes on where it was.
    virtual void SetPaused(bool /*paused*/) {}
    // Low memory: drop whatever can be made again (rendered music not playing now).
    virtual void DropCaches() {}
};

}  // namespace engine
