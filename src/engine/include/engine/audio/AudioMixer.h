#pragma once
// Mixes the voices a backend was asked to play, and the music, into interleaved stereo at the
// output's rate. Effects: each voice is resampled (its clip's rate, its pitch, a small random
// variation per one-shot so repeats differ), panned and faded by distance from the listener when
// it is positional. Music: a looping track cross-faded from the last one, its tenser arrangement
// blended in step, stings on top; it is ducked while the listener volume is down (the game's
// dialogs) and under a sting. Every gain moves in a ramp across a block, so nothing clicks, and a
// limiter keeps the sum within full scale however many sounds play.
// Not thread-safe: the caller (the SDL2 output) holds the audio device lock around every call.
#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MusicTrack.h"

namespace engine {

class AudioMixer {
public:
    static constexpr float kCeiling = 0.98f;        // the limiter's output never exceeds this
    static constexpr float kFullDistance = 3.0f;    // metres: nearer positional voices play at full volume
    static constexpr float kSilentDistance = 60.0f; // metres: farther ones are not heard
    static constexpr float kMusicDuck = 0.3f;       // music's gain under a dialog and under a sting

    explicit AudioMixer(int outputRate, std::uint32_t variationSeed = 1);

    void Start(const AudioPlay& play);
    void Stop(std::uint64_t voice);
    void MoveVoice(std::uint64_t voice, glm::vec3 position, float pitch);
    void SetListener(const ListenerPose& pose) { listener_ = pose; }
    void SetListenerVolume(float v) { listenerVolume_ = v; }
    // The player's own settings (0..1): effects and music after the master volume.
    void SetBusVolumes(float effects, float music);

    // Cross-fades from the track playing to `track` (nullptr: fades out) over `fadeSeconds`.
    void PlayMusic(std::shared_ptr<const MusicBuffer> track, float fadeSeconds = 1.5f);
    void SetMusicTension(bool tense) { tenseTarget_ = tense ? 1.0f : 0.0f; }
    void PlaySting(std::shared_ptr<const MusicBuffer> sting);

    // Fills `stereo` (left, right, left, ...); finished voices and faded-out tracks are dropped.
    void Mix(std::span<float> stereo);
    std::size_t voices() const { return voices_.size(); }
    const MusicBuffer* music() const { return decks_.empty() ? nullptr : decks_.back().track.get(); }

private:
    struct Voice {
        std::uint64_t id;
        std::vector<float> samples;  // a copy: the clip's owner may be gone before the sound ends
        double position = 0;         // in the clip's samples
        double baseStep = 1;         // clip samples per output sample at pitch 1
        float pitch = 1, variation = 1;
        float volume = 1;
        float spatialBlend = 0;
        glm::vec3 at{0.0f};
        float left = 0, right = 0;  // the gains reached at the end of the last block
        bool loop = false;
        bool started = false;
    };
    struct Deck {
        std::shared_ptr<const MusicBuffer> track;
        std::size_t frame = 0;
        float gain = 0, target = 1, rate = 1;  // rate: gain change per output frame
    };

    void TargetGains(const Voice& v, float& left, float& right) const;
    void MixVoice(Voice& v, std::size_t frames);
    void MixDeck(Deck& d, std::size_t frames, float duckFrom, float duckTo, float tenseFrom, float tenseTo);
    void Limit(std::span<float> stereo);

    int outputRate_;
    std::minstd_rand random_;
    ListenerPose listener_;
    float listenerVolume_ = 1;
    float effectsBus_ = 1, musicBus_ = 1;
    std::vector<Voice> voices_;
    std::vector<Deck> decks_;  // the last is the current track; earlier ones are fading out
    std::vector<Deck> stings_;
    float duck_ = 1;           // the music's duck gain reached at the end of the last block
    float tense_ = 0, tenseTarget_ = 0;
    float limiterGain_ = 1;
    std::vector<float> mix_;   // the block being summed
};

}  // namespace engine
