#pragma once
// A sound emitter on an object: its clip, volume and loop flag. `Play` starts the clip (replacing
// what the source played with Play before); `PlayOneShot` plays a clip on top, leaving `clip` as it
// was; `Stop` ends both. A source that is switched on with playOnAwake set plays its clip (a
// footstep or gunfire object that is shown starts its sound); switching it off stops it.
// Playing runs in real time, independent of the time scale (the game mutes through the listener
// volume). A switched-off source or a missing clip plays nothing: one log line per source.
// `spatialBlend` 1 makes the source positional (panned and fading with its distance from the
// listener, following the object as it moves); 0 plays it as is, for the hero's own sounds and the
// menus. `pitch` can change while a loop plays (an engine that speeds up).
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/assets/Assets.h"

namespace engine {

class AudioSource final : public Behaviour {
public:
    AssetRef<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    float pitch = 1;
    float spatialBlend = 0;

    void Play();
    void PlayOneShot(AssetRef<AudioClip> oneShot, float volumeScale = 1);
    void Stop();
    // True while the Play clip (looping, or not yet at its end) or any one-shot is sounding.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void reflect(Reflection<AudioSource>& r);

private:
    struct Voice {
        std::uint64_t id = 0;
        double endsAt = 0;  // real seconds since startup; ignored when looping
        bool loop = false;
    };
    bool CanPlay(const AudioClip* c, const char* what);
    Voice StartVoice(const AudioClip& c, float vol, bool looping, bool oneShot);
    void Warn(const std::string& what);

    Voice main_;
    std::vector<Voice> oneShots_;
    std::set<std::string> warned_;
};

}  // namespace engine
