#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioMixer::Start(const AudioPlay& play) {
    if (!play.clip || play.clip->samples.empty() || play.clip->sampleRate <= 0) return;
    const double step = static_cast<double>(play.clip->sampleRate) / outputRate_;
    voices_.push_back({play.voice, play.clip->samples, 0.0, step, play.volume, play.loop});
}

void AudioMixer::Stop(std::uint64_t voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void AudioMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& v : voices_) {
        const double length = static_cast<double>(v.samples.size());
        const float gain = v.volume * listenerVolume_;
        for (float& o : out) {
            if (v.position >= length) {
                if (!v.loop) break;
                v.position = std::fmod(v.position, length);
            }
            o += v.samples[static_cast<std::size_t>(v.position)] * gain;
            v.position += v.step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= static_cast<double>(v.samples.size()); });
    for (float& o : out) o = std::clamp(o, -1.0f, 1.0f);
}

}  // namespace engine
