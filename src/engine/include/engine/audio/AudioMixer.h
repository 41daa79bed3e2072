#pragma once
// Mixes the voices that a backend was asked to play into a mono float buffer at the output's rate.
// Not thread-safe: the caller (the SDL2 output) holds the audio device lock around every call.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioMixer {
public:
    explicit AudioMixer(int outputRate) : outputRate_(outputRate) {}
    void Start(const AudioPlay& play);
    void Stop(std::uint64_t voice);
    void SetListenerVolume(float v) { listenerVolume_ = v; }
    // Fills `out` with the sum of the voices (clamped to -1..1); finished voices are dropped.
    void Mix(std::span<float> out);
    std::size_t voices() const { return voices_.size(); }

private:
    struct Voice {
        std::uint64_t id;
        std::vector<float> samples;  // a copy: the clip's owner may be gone before the sound ends
        double position;             // in the clip's samples
        double step;                 // clip samples per output sample
        float volume;
        bool loop;
    };
    int outputRate_;
    float listenerVolume_ = 1;
    std::vector<Voice> voices_;
};

}  // namespace engine
