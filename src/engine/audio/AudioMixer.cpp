/*
 * Mixes sound effects, music and stings into interleaved stereo blocks. Start adds voices,
 * PlayMusic and PlaySting add decks, and Mix sums them all into mix_, drops what has finished, and
 * lets Limit write the output. Values that change between blocks, such as gains, ducking and
 * tension, are ramped across the block, because a sudden step would be heard as a click. Voices
 * and decks signal their end through their own position or gain, which Mix checks after mixing
 * them.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

namespace {

constexpr float kPi = 3.14159265359f;
constexpr float kEffectsLevel = 0.6f;  // headroom: a few loud effects fit before the limiter acts
constexpr float kMusicLevel = 0.4f;    // music sits under the effects
constexpr float kPitchVariation = 0.04f;
constexpr float kVolumeVariation = 0.15f;
constexpr float kDuckSeconds = 0.3f;     // how fast the music ducks and comes back
constexpr float kTensionSeconds = 2.0f;  // how fast the tenser arrangement blends in
constexpr float kLimiterRelease = 0.25f; // seconds for the limiter's gain to recover

float MoveToward(float from, float to, float most) { return from < to ? std::min(to, from + most) : std::max(to, from - most); }

}  // namespace

AudioMixer::AudioMixer(int outputRate, std::uint32_t variationSeed)
    : outputRate_(outputRate > 0 ? outputRate : 44100), random_(variationSeed) {}

void AudioMixer::Start(const AudioPlay& play) {
    // MixVoice relies on this: it takes the sample count minus one, which would wrap around for an
    // empty clip.
    if (!play.clip || play.clip->frameCount() == 0 || play.clip->sampleRate <= 0) return;
    Voice v;
    v.id = play.voice;
    // The first read of a clip made on first use runs its recipe, so that cost falls here and not
    // in Mix.
    v.samples = play.clip->Samples();
    // Source samples per output frame: a 22050 Hz clip on a 44100 Hz output advances by 0.5.
    v.baseStep = static_cast<double>(play.clip->sampleRate) / outputRate_;
    // The lower bound keeps the read position moving forward, so a one-off voice does reach its
    // end.
    v.pitch = std::clamp(play.pitch, 0.1f, 4.0f);
    v.volume = play.volume;
    // A loop is a steady sound (an engine, a siren): only one-off sounds vary.
    if (!play.loop) {
        std::uniform_real_distribution<float> around(-1.0f, 1.0f);
        v.variation = 1.0f + kPitchVariation * around(random_);
        // Variation only makes a sound quieter: the factor runs from 1 down to 0.85.
        v.volume *= 1.0f - kVolumeVariation * 0.5f * (1.0f + around(random_));
    }
    v.spatialBlend = std::clamp(play.spatialBlend, 0.0f, 1.0f);
    v.at = play.position;
    v.loop = play.loop;
    voices_.push_back(std::move(v));
}

void AudioMixer::Stop(std::uint64_t voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void AudioMixer::MoveVoice(std::uint64_t voice, glm::vec3 position, float pitch) {
    for (Voice& v : voices_)
        if (v.id == voice) {
            v.at = position;
            v.pitch = std::clamp(pitch, 0.1f, 4.0f);
        }
}

void AudioMixer::SetBusVolumes(float effects, float music) {
    effectsBus_ = std::clamp(effects, 0.0f, 1.0f);
    musicBus_ = std::clamp(music, 0.0f, 1.0f);
}

void AudioMixer::PlayMusic(std::shared_ptr<const MusicBuffer> track, float fadeSeconds) {
    // Asking again for the track that is already playing or fading in must not restart it.
    if (!decks_.empty() && decks_.back().target > 0 && decks_.back().track == track) return;
    // Gain change per output frame: a 2 s fade at 44100 Hz moves by 1/88200 each frame. The floor
    // avoids dividing by zero.
    const float rate = 1.0f / (std::max(fadeSeconds, 0.01f) * static_cast<float>(outputRate_));
    // The older decks fade out at the rate the new one fades in. With a null track this is all
    // that happens, so the music fades to silence.
    for (Deck& d : decks_) {
        d.target = 0;
        d.rate = rate;
    }
    if (track && track->frames() > 0) decks_.push_back({std::move(track), 0, 0.0f, 1.0f, rate});
}

void AudioMixer::PlaySting(std::shared_ptr<const MusicBuffer> sting) {
    // Starts at full gain, with no fade-in.
    if (sting && sting->frames() > 0) stings_.push_back({std::move(sting), 0, 1.0f, 1.0f, 1.0f});
}

// Equal-power pan; a positional voice also falls off with distance. The listener volume and the
// player's effects volume scale everything.
void AudioMixer::TargetGains(const Voice& v, float& left, float& right) const {
    float gain = v.volume * listenerVolume_ * effectsBus_ * kEffectsLevel;
    float pan = 0;
    if (v.spatialBlend > 0) {
        const glm::vec3 offset = v.at - listener_.position;
        const float d = glm::length(offset);
        // Full level up to kFullDistance, then inverse with distance: twice as far is half as
        // loud.
        float fall = d <= kFullDistance ? 1.0f : kFullDistance / d;
        // An inverse curve never reaches zero, so the last 40% of the range fades it out: the
        // factor is 1 at 0.6 of kSilentDistance, 0.5 at 0.8 and 0 at the full distance.
        fall *= std::clamp((kSilentDistance - d) / (0.4f * kSilentDistance), 0.0f, 1.0f);
        const float rightLength = glm::length(listener_.right);
        const glm::vec3 side = rightLength > 0 ? listener_.right / rightLength : glm::vec3(1, 0, 0);
        // Dividing by at least kFullDistance keeps a sound passing close to the listener from
        // jumping from one side to the other.
        pan = std::clamp(glm::dot(offset, side) / std::max(d, kFullDistance), -1.0f, 1.0f) * v.spatialBlend;
        // Blends between no falloff and full falloff: fall 0.2 at blend 0.5 gives 0.6.
        gain *= 1.0f + (fall - 1.0f) * v.spatialBlend;
    }
    // Maps pan -1..1 to 0..90 degrees. In the centre both sides get cos 45 * 1.414 = 1, so an
    // unpanned sound keeps its level; at either end one side gets 1.414 and the other 0.
    const float angle = (pan + 1.0f) * kPi * 0.25f;
    left = gain * std::cos(angle) * 1.41421356f;
    right = gain * std::sin(angle) * 1.41421356f;
}

void AudioMixer::MixVoice(Voice& v, std::size_t frames) {
    float targetLeft = 0, targetRight = 0;
    TargetGains(v, targetLeft, targetRight);
    // A new voice starts at its target gains, so its attack isn't softened by a ramp.
    if (!v.started) {
        v.left = targetLeft;
        v.right = targetRight;
        v.started = true;
    }
    float gl = v.left, gr = v.right;
    const float dl = (targetLeft - gl) / static_cast<float>(frames), dr = (targetRight - gr) / static_cast<float>(frames);
    const double step = v.baseStep * v.pitch * v.variation;
    const double length = static_cast<double>(v.samples.size());
    const std::size_t last = v.samples.size() - 1;
    const float* s = v.samples.data();
    float* out = mix_.data();
    double pos = v.position;
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t index = static_cast<std::size_t>(pos);
        const float frac = static_cast<float>(pos - static_cast<double>(index));
        // Past the last sample a loop blends into its first one, which hides the seam, and a
        // one-off blends into silence.
        const float next = index < last ? s[index + 1] : v.loop ? s[0] : 0.0f;
        const float x = s[index] + (next - s[index]) * frac;
        out[2 * i] += x * gl;
        out[2 * i + 1] += x * gr;
        gl += dl;
        gr += dr;
        pos += step;
        if (pos >= length) {
            // Leaves pos at or beyond the length, which is how Mix recognizes a finished voice.
            if (!v.loop) break;
            // fmod also handles a step longer than the whole clip.
            pos = std::fmod(pos, length);
        }
    }
    v.position = pos;
    v.left = targetLeft;
    v.right = targetRight;
}

void AudioMixer::MixDeck(Deck& d, std::size_t frames, float duckFrom, float duckTo, float tenseFrom, float tenseTo) {
    const MusicBuffer& m = *d.track;
    const std::size_t length = m.frames();
    // The tense arrangement is used only when it matches the calm one in size, since both are read
    // with the same index.
    const bool blend = m.tense.size() == m.calm.size();
    const float* calm = m.calm.data();
    const float* tense = blend ? m.tense.data() : nullptr;
    const float level = musicBus_ * kMusicLevel;
    const float perFrame = 1.0f / static_cast<float>(frames);
    float* out = mix_.data();
    for (std::size_t i = 0; i < frames; ++i) {
        if (d.frame >= length) {
            if (!m.loop) {
                // Gain and target both at 0 mark the deck as silent, so Mix removes it after this
                // block.
                d.gain = d.target = 0;
                return;
            }
            d.frame = 0;
        }
        const float along = static_cast<float>(i) * perFrame;
        d.gain = MoveToward(d.gain, d.target, d.rate);
        const float g = d.gain * level * (duckFrom + (duckTo - duckFrom) * along);
        const std::size_t k = d.frame * 2;
        float l = calm[k], r = calm[k + 1];
        if (tense) {
            const float t = tenseFrom + (tenseTo - tenseFrom) * along;
            l += (tense[k] - l) * t;
            r += (tense[k + 1] - r) * t;
        }
        out[2 * i] += l * g;
        out[2 * i + 1] += r * g;
        ++d.frame;
    }
}

// Instant attack (no sample passes the ceiling), slow release (no pumping on a single peak).
void AudioMixer::Limit(std::span<float> stereo) {
    // Share of the missing gain regained per frame. After kLimiterRelease seconds about 63% of the
    // gap to 1 is closed.
    const float recover = 1.0f - std::exp(-1.0f / (kLimiterRelease * static_cast<float>(outputRate_)));
    float g = limiterGain_;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const float l = mix_[i], r = mix_[i + 1];
        const float peak = std::max(std::abs(l), std::abs(r));
        // Drops the gain at once so that this very frame lands on the ceiling.
        if (peak * g > kCeiling) g = kCeiling / peak;
        stereo[i] = std::clamp(l * g, -kCeiling, kCeiling);
        stereo[i + 1] = std::clamp(r * g, -kCeiling, kCeiling);
        g += (1.0f - g) * recover;
    }
    // Carried over, so that the recovery continues smoothly in the next block.
    limiterGain_ = g;
}

void AudioMixer::Mix(std::span<float> stereo) {
    const std::size_t frames = stereo.size() / 2;
    mix_.assign(stereo.size(), 0.0f);
    if (frames == 0) return;
    const float blockSeconds = static_cast<float>(frames) / static_cast<float>(outputRate_);

    // Effects.
    for (Voice& v : voices_) MixVoice(v, frames);
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.position >= static_cast<double>(v.samples.size()); });

    // Music, ducked under the game's dialogs (listener volume down) and under a sting.
    const float duckTarget = (kMusicDuck + (1.0f - kMusicDuck) * listenerVolume_) * (stings_.empty() ? 1.0f : kMusicDuck);
    // Moves by at most 0.1 in a block of 30 ms, so a full change takes kDuckSeconds whatever the
    // block size.
    const float duck = MoveToward(duck_, duckTarget, blockSeconds / kDuckSeconds);
    const float tense = MoveToward(tense_, tenseTarget_, blockSeconds / kTensionSeconds);
    // Decks get the old and the new value and ramp between them, so duck_ and tense_ may be
    // updated only after this loop.
    for (Deck& d : decks_) MixDeck(d, frames, duck_, duck, tense_, tense);
    for (Deck& d : stings_) MixDeck(d, frames, 1.0f, 1.0f, 0.0f, 0.0f);
    duck_ = duck;
    tense_ = tense;
    // Both must be 0: a deck just starting its fade-in also has gain 0, but its target is 1.
    const auto silent = [](const Deck& d) { return d.target == 0 && d.gain == 0; };
    std::erase_if(decks_, silent);
    std::erase_if(stings_, silent);

    Limit(stereo);
}

}  // namespace engine
