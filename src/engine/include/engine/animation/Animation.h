#pragma once
// The clip player: named clips (length, loop, speed) from an animation controller, played alone,
// cross-faded or stopped. It advances at engine step 7 in scaled time and poses the figure's parts
// (FigurePose.h). A non-looping clip stops playing at its end and the figure holds its last pose.
//
// Play and CrossFade of a clip that is already playing keep its time (a clip asked for every frame
// runs on); a clip that is not playing starts from its beginning. An unknown clip name is logged
// once per player and ignored.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/FigurePose.h"
#include "engine/assets/Assets.h"

namespace engine {

class Animation final : public Behaviour {
public:
    AssetRef<AnimationController> controller;  // its clip list
    std::string clip;                          // played when the player is switched on (when set)
    bool playAutomatically = true;

    // One clip's play state.
    struct ClipState {
        AnimationClipDesc desc;
        double time = 0;     // seconds into the clip (double: frame times add up exactly enough)
        float speed = 1;     // playback speed; time advances by speed × scaled frame time
        float weight = 0;    // blend weight, 0..1
        float fadeTo = 0;    // the weight it moves toward
        float fadeRate = 0;  // weight per second; 0: jump at once
        bool playing = false;
    };

    // Plays a clip at full weight at once and stops every other clip.
    bool Play(std::string_view name);
    bool Play();  // the default `clip`
    // Fades the clip in and every other clip out over `fade` seconds.
    bool CrossFade(std::string_view name, float fade = 0.3f);
    void Stop(std::string_view name);
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // Per-clip playback speed (1 at start). A speed of 2 halves the clip's remaining time.
    void SetSpeed(std::string_view name, float speed);
    float speed(std::string_view name) const;
    float weight(std::string_view name) const;
    float time(std::string_view name) const;
    // Seconds of scaled time until a playing non-looping clip ends (0 when not playing).
    float RemainingTime(std::string_view name) const;
    bool HasClip(std::string_view name) const;
    const std::vector<ClipState>& clips() const;

    // Engine step 7.
    void Advance(float deltaTime);
    // What the figure shows since the last Advance: the clips by name, with phase and weight.
    const std::vector<HeldSample>& shownClips() const { return pose_.held(); }

    void OnEnable() override;
    void OnDisable() override;
    static void reflect(Reflection<Animation>& r);

private:
    ClipState* Find(std::string_view name, bool warn);
    const ClipState* Find(std::string_view name) const;
    void Sync() const;  // rebuilds the clip list when the controller changed
    void StopPlaying();
    void PlayByName(std::string name) { Play(name); }  // for calls by name

    mutable std::vector<ClipState> clips_;
    mutable const AnimationController* builtFrom_ = nullptr;
    mutable std::uint64_t builtRevision_ = 0;  // the asset library's revision it was built at
    std::set<std::string, std::less<>> warned_;
    FigurePose pose_;
};

}  // namespace engine
