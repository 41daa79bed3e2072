#pragma once
// Where played sounds go. The engine keeps sources and clips; a backend turns plays into sound (the
// desktop's SDL2 output) or into a record (the silent backend, for headless runs and tests).
#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "engine/assets/Assets.h"

namespace engine {

class GameObject;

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
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Start(const AudioPlay& play) = 0;
    virtual void Stop(std::uint64_t voice) = 0;
    // Scales everything that plays, from now on (0 silences, 1 is full).
    virtual void SetListenerVolume(float volume) = 0;
};

}  // namespace engine
