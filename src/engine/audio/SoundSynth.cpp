#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(SoundSynth::kSampleRate);

// A one-pole low-pass; `hz` sets where it starts to cut.
struct OnePole {
    float a = 0, y = 0;
    explicit OnePole(float hz) : a(1.0f - std::exp(-kTwoPi * hz / kRate)) {}
    float operator()(float x) { return y += a * (x - y); }
};

// A buffer being built: sounds are sums of layers placed at a start time.
struct Buffer {
    std::vector<float> s;
    std::minstd_rand random{7};
    explicit Buffer(float seconds) : s(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

    float White() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }

    static float Envelope(float t, float attack, float decay) {
        const float rise = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
        return rise * std::exp(-std::max(0.0f, t - attack) / decay);
    }

    template <class F>
    void Layer(float at, float length, F&& sample) {
        const std::size_t first = static_cast<std::size_t>(at * kRate);
        const std::size_t n = static_cast<std::size_t>(length * kRate);
        for (std::size_t i = 0; i < n && first + i < s.size(); ++i) s[first + i] += sample(static_cast<float>(i) / kRate);
    }

    // A tone gliding exponentially from f0 to f1 Hz; `shape` 0 sine, 1 square-ish, 2 saw.
    void Tone(float at, float length, float f0, float f1, float amp, float attack, float decay, int shape = 0) {
        float phase = 0;
        Layer(at, length, [&](float t) {
            const float f = f0 * std::pow(f1 / f0, t / length);
            phase += f / kRate;
            phase -= std::floor(phase);
            float v = std::sin(kTwoPi * phase);
            if (shape == 1) v = std::tanh(4.0f * v);
            if (shape == 2) v = phase * 2.0f - 1.0f;
            return v * amp * Envelope(t, attack, decay);
        });
    }

    // Noise kept between `low` and `high` Hz.
    void Noise(float at, float length, float amp, float attack, float decay, float low, float high) {
        OnePole top(high), bottom(low);
        Layer(at, length, [&](float t) {
            const float band = top(White());
            return (band - bottom(band)) * amp * Envelope(t, attack, decay);
        });
    }

    // Struck metal: inharmonic partials, the higher ones dying sooner.
    void Metal(float at, float length, float base, float amp, float decay, std::initializer_list<float> ratios) {
        float k = 1;
        for (float r : ratios) {
            Tone(at, length, base * r, base * r, amp / k, 0.0005f, decay / k);
            k += 0.6f;
        }
    }

    // Bits falling after a break: short bright knocks, thinning out over `length`.
    void Debris(float at, float length, int pieces, float amp) {
        for (int i = 0; i < pieces; ++i) {
            const float when = at + length * std::pow(Between(0, 1), 1.6f);
            const float size = Between(0.3f, 1.0f);
            Noise(when, 0.05f, amp * size, 0.0005f, Between(0.006f, 0.02f), Between(300, 900), Between(2500, 6000));
            Tone(when, 0.05f, Between(180, 500), Between(120, 300), amp * 0.5f * size, 0.0005f, 0.015f);
        }
    }

    // Delayed, darker copies of the sound so far: the walls answering a shot.
    void Reflections(std::initializer_list<std::pair<float, float>> delaysAndGains) {
        const std::vector<float> dry = s;
        for (auto [delay, gain] : delaysAndGains) {
            OnePole dark(2500);
            const std::size_t offset = static_cast<std::size_t>(delay * kRate);
            for (std::size_t i = 0; i + offset < s.size(); ++i) s[i + offset] += dark(dry[i]) * gain;
        }
    }

    void Drive(float amount) {
        for (float& v : s) v = std::tanh(v * amount) / std::tanh(amount);
    }

    void Tremolo(float hz, float depth) {
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] *= 1.0f - depth * 0.5f * (1.0f + std::sin(kTwoPi * hz * static_cast<float>(i) / kRate));
    }

    static void Normalise(std::vector<float>& s) {
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        if (peak > 0)
            for (float& v : s) v *= 0.8f / peak;
    }

    // Short fades at both ends (no clicks) and a peak of 0.8.
    std::vector<float> Finish() {
        const std::size_t fade = std::min<std::size_t>(s.size() / 4, 64);
        for (std::size_t i = 0; i < fade; ++i) {
            const float g = static_cast<float>(i) / static_cast<float>(fade);
            s[i] *= g;
            s[s.size() - 1 - i] *= g;
        }
        Normalise(s);
        return std::move(s);
    }

    // A seamless loop of `seconds`: the buffer was built `overlap` seconds longer, and that overlap
    // is cross-faded into the start, so the last sample leads into the first.
    std::vector<float> FinishLoop(float seconds) {
        const std::size_t n = static_cast<std::size_t>(seconds * kRate);
        const std::size_t overlap = std::min(s.size() - n, n);
        for (std::size_t i = 0; i < overlap; ++i) {
            const float g = static_cast<float>(i) / static_cast<float>(overlap);
            s[i] = s[i] * g + s[n + i] * (1.0f - g);
        }
        s.resize(n);
        Normalise(s);
        return std::move(s);
    }
};

// One engine or rotor cycle repeated `cycles` times a second, phase-continuous over the loop.
void Pulses(Buffer& b, float cycles, float amp, float sharpness, float brightness) {
    OnePole tone(brightness);
    for (std::size_t i = 0; i < b.s.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float phase = std::fmod(t * cycles, 1.0f);
        const float pulse = std::exp(-phase * sharpness) - std::exp(-sharpness) * phase;
        b.s[i] += tone(pulse + 0.15f * b.White()) * amp;
    }
}

// Two steps and the first of the next (for the loop's overlap): a heel thud at `heel` Hz, the sole's
// scuff between `scuffLow` and `scuffHigh` Hz, `grit` of crunch after it and `ring` of struck plate.
struct StepKind {
    float heel, scuffLow, scuffHigh, grit, ring;
};

void Steps(Buffer& b, StepKind k) {
    for (float at : {0.0f, 0.25f, 0.5f}) {
        const float weight = at == 0.25f ? 0.85f : 1.0f;
        b.Tone(at, 0.1f, k.heel * weight, 70, 0.7f * weight, 0.001f, 0.02f);
        b.Noise(at, 0.05f, 0.7f * weight, 0.0005f, 0.008f, k.scuffLow, k.scuffHigh);
        b.Noise(at + 0.025f, 0.06f, 0.35f * weight, 0.003f, 0.015f, k.scuffLow * 2, k.scuffHigh);
        for (int grain = 0; grain < 6; ++grain)
            b.Noise(at + 0.01f + 0.012f * static_cast<float>(grain), 0.01f, k.grit * 0.3f * weight, 0.0003f, 0.003f, 2000, 9000);
        if (k.ring > 0) b.Metal(at, 0.2f, 420, k.ring * weight, 0.08f, {1.0f, 2.32f, 4.25f});
    }
}

using Recipe = std::function<std::vector<float>()>;

struct Sound {
    std::string_view name;
    float seconds;  // the clip's length: what its recipe's buffer (or loop) lasts
    Recipe make;
};

const std::vector<Sound>& Sounds() {
    static const std::vector<Sound> sounds = {
        {"typing", 0.06f, [] {
             Buffer b(0.06f);
             b.Noise(0, 0.05f, 0.8f, 0.0003f, 0.004f, 1500, 9000);
             b.Tone(0, 0.05f, 2400, 1900, 0.35f, 0.0005f, 0.008f);
             b.Tone(0.004f, 0.04f, 520, 480, 0.3f, 0.0005f, 0.012f);
             return b.Finish();
         }},
        // A fist landing: a low thump with weight, the smack of contact, a little grit.
        {"punch", 0.32f, [] {
             Buffer b(0.32f);
             b.Tone(0, 0.32f, 140, 48, 1.0f, 0.001f, 0.07f);
             b.Tone(0, 0.12f, 260, 120, 0.4f, 0.001f, 0.03f);
             b.Noise(0, 0.06f, 1.2f, 0.0005f, 0.012f, 800, 5000);
             b.Noise(0.002f, 0.15f, 0.5f, 0.001f, 0.04f, 80, 700);
             b.Drive(2.0f);
             return b.Finish();
         }},
        // A blow taken: a duller thud and a short grunt.
        {"hit", 0.35f, [] {
             Buffer b(0.35f);
             b.Tone(0, 0.3f, 180, 60, 0.9f, 0.001f, 0.06f);
             b.Noise(0, 0.08f, 1.0f, 0.0005f, 0.015f, 400, 3500);
             Buffer grunt(0.35f);
             grunt.Tone(0.03f, 0.22f, 150, 110, 1.0f, 0.015f, 0.08f, 2);
             OnePole throat(900);
             for (std::size_t i = 0; i < b.s.size(); ++i) b.s[i] += throat(grunt.s[i]) * 0.7f;
             b.Drive(1.5f);
             return b.Finish();
         }},
        // Coins: a handful of small bells, then the bright ring of the till.
        {"cash", 0.8f, [] {
             Buffer b(0.8f);
             for (float at : {0.0f, 0.03f, 0.07f, 0.1f, 0.16f})
                 b.Metal(at, 0.3f, b.Between(2800, 3600), 0.25f, 0.05f, {1.0f, 1.47f, 2.09f});
             b.Tone(0.12f, 0.65f, 1318.5f, 1318.5f, 0.5f, 0.002f, 0.15f);
             b.Tone(0.2f, 0.6f, 1760, 1760, 0.6f, 0.002f, 0.22f);
             b.Tone(0.2f, 0.6f, 3520, 3520, 0.15f, 0.002f, 0.1f);
             return b.Finish();
         }},
        // A thing picked up: two bright rising notes over a little ring of metal.
        {"pickup", 0.6f, [] {
             Buffer b(0.6f);
             b.Tone(0.0f, 0.25f, 880, 880, 0.55f, 0.002f, 0.09f);
             b.Tone(0.09f, 0.5f, 1318.5f, 1318.5f, 0.6f, 0.002f, 0.18f);
             b.Tone(0.09f, 0.45f, 2637, 2637, 0.12f, 0.002f, 0.08f);
             b.Metal(0.0f, 0.3f, 3000, 0.15f, 0.05f, {1.0f, 1.47f});
             return b.Finish();
         }},
        // A wall bursting: the boom, the crack of brick, then debris raining down and dust settling.
        {"wallbreak", 1.5f, [] {
             Buffer b(1.5f);
             b.Tone(0, 0.6f, 80, 32, 1.0f, 0.002f, 0.18f);
             b.Noise(0, 0.2f, 1.2f, 0.0005f, 0.05f, 300, 6000);
             b.Noise(0, 1.5f, 0.5f, 0.01f, 0.45f, 40, 400);
             b.Debris(0.05f, 1.1f, 28, 0.5f);
             b.Drive(1.5f);
             return b.Finish();
         }},
        // The rod on cell bars: rubbing metal that sings, and a bar that rings as it gives.
        {"cutting", 0.9f, [] {
             Buffer b(0.9f);
             b.Metal(0, 0.75f, 1180, 0.35f, 1.5f, {1.0f, 2.34f, 3.48f});
             b.Noise(0, 0.75f, 0.6f, 0.02f, 2.0f, 1500, 7000);
             b.Tremolo(26, 0.7f);
             b.Metal(0.7f, 0.2f, 520, 0.6f, 0.3f, {1.0f, 2.76f, 5.4f});
             return b.Finish();
         }},
        // A steel door: the latch, the hinge groaning, the weight of the door as it swings home.
        {"dooropen", 1.1f, [] {
             Buffer b(1.1f);
             b.Noise(0, 0.05f, 1.0f, 0.0003f, 0.008f, 1000, 8000);
             b.Tone(0, 0.12f, 130, 70, 0.8f, 0.001f, 0.04f);
             Buffer creak(1.1f);
             creak.Tone(0.08f, 0.7f, 260, 420, 0.6f, 0.08f, 0.5f, 2);
             creak.Tremolo(32, 0.85f);
             OnePole rust(1800);
             for (std::size_t i = 0; i < b.s.size(); ++i) b.s[i] += rust(creak.s[i]);
             b.Metal(0.78f, 0.32f, 170, 0.7f, 0.35f, {1.0f, 2.41f, 4.43f});
             b.Tone(0.78f, 0.3f, 90, 50, 0.8f, 0.002f, 0.07f);
             return b.Finish();
         }},
        // The siren, a loop: two tones a second apart, gliding into each other, with a rasp.
        {"alarm", 1.0f, [] {
             Buffer b(1.1f);
             float phase = 0;
             for (std::size_t i = 0; i < b.s.size(); ++i) {
                 const float t = static_cast<float>(i) / kRate;
                 const float swing = std::tanh(6.0f * std::sin(kTwoPi * t));  // 1 s: high, then low
                 phase += (770 + 110 * swing) / kRate;
                 phase -= std::floor(phase);
                 b.s[i] = std::tanh(3.0f * std::sin(kTwoPi * phase)) + 0.3f * std::sin(2 * kTwoPi * phase);
             }
             return b.FinishLoop(1.0f);
         }},
        // A fall: the rush of air, then the body meeting the floor.
        {"fall", 0.9f, [] {
             Buffer b(0.9f);
             Buffer air(0.9f);
             air.Noise(0, 0.6f, 0.6f, 0.2f, 1.0f, 300, 2500);
             for (std::size_t i = 0; i < b.s.size(); ++i) b.s[i] += air.s[i];
             b.Tone(0.6f, 0.3f, 120, 40, 1.0f, 0.001f, 0.07f);
             b.Noise(0.6f, 0.25f, 0.8f, 0.0005f, 0.04f, 100, 1500);
             b.Debris(0.62f, 0.2f, 5, 0.3f);
             return b.Finish();
         }},
        // A dying groan: a voice-like saw through a falling throat, trembling.
        {"death", 1.2f, [] {
             Buffer b(1.2f);
             Buffer voice(1.2f);
             voice.Tone(0, 1.2f, 180, 80, 1.0f, 0.04f, 0.6f, 2);
             voice.Tone(0, 1.2f, 182, 79, 0.6f, 0.04f, 0.6f, 2);
             OnePole throat(700);
             for (std::size_t i = 0; i < b.s.size(); ++i) b.s[i] = throat(voice.s[i]);
             b.Tremolo(7, 0.35f);
             b.Tone(0.85f, 0.3f, 100, 45, 0.6f, 0.002f, 0.07f);
             return b.Finish();
         }},
        // A shot: the crack, the body of the blast, then the yard answering for most of a second.
        {"gunshot", 1.2f, [] {
             Buffer b(1.2f);
             b.Noise(0, 0.01f, 1.5f, 0.0001f, 0.0015f, 3000, 16000);
             b.Noise(0, 0.12f, 1.2f, 0.0003f, 0.02f, 150, 3000);
             b.Tone(0, 0.2f, 140, 45, 0.9f, 0.0005f, 0.04f);
             b.Drive(2.0f);
             b.Reflections({{0.045f, 0.45f}, {0.11f, 0.32f}, {0.19f, 0.22f}, {0.31f, 0.14f}, {0.47f, 0.08f}});
             b.Noise(0.02f, 1.1f, 0.25f, 0.02f, 0.3f, 60, 900);
             return b.Finish();
         }},
        // A grenade: a deep boom, crackle, and pieces landing around.
        {"blast", 1.9f, [] {
             Buffer b(1.9f);
             b.Tone(0, 1.2f, 70, 25, 1.0f, 0.003f, 0.35f);
             b.Noise(0, 0.08f, 1.0f, 0.0005f, 0.02f, 500, 10000);
             b.Noise(0, 1.9f, 0.9f, 0.004f, 0.5f, 30, 600);
             b.Debris(0.15f, 1.4f, 22, 0.35f);
             b.Drive(2.5f);
             b.Reflections({{0.09f, 0.3f}, {0.23f, 0.18f}});
             return b.Finish();
         }},
        {"buttonclick", 0.06f, [] { Buffer b(0.06f); b.Tone(0, 0.06f, 1500, 1400, 0.8f, 0.0005f, 0.012f, 1); return b.Finish(); }},
        // Footsteps are loops of two steps (heel then sole, the second a little lighter), one loop
        // per kind of floor.
        {"footsteps", 0.5f, [] {  // hard floors: concrete, paint, brick
             Buffer b(0.56f);
             Steps(b, {120, 600, 5000, 0.35f, 0});
             return b.FinishLoop(0.5f);
         }},
        {"stepstile", 0.5f, [] {  // tiles that ring a little hollow
             Buffer b(0.56f);
             Steps(b, {150, 400, 3500, 0.5f, 0});
             for (float at : {0.0f, 0.25f, 0.5f}) b.Tone(at, 0.08f, 310, 300, 0.15f, 0.001f, 0.03f);
             return b.FinishLoop(0.5f);
         }},
        {"stepsgrit", 0.5f, [] {  // grit on asphalt and the yards
             Buffer b(0.56f);
             Steps(b, {100, 1200, 8000, 1.0f, 0});
             return b.FinishLoop(0.5f);
         }},
        {"stepsmetal", 0.5f, [] {  // steel plates and gratings
             Buffer b(0.56f);
             Steps(b, {140, 800, 6000, 0.3f, 0.35f});
             return b.FinishLoop(0.5f);
         }},
        {"stepswood", 0.5f, [] {  // boards: a hollow knock and a creak now and then
             Buffer b(0.56f);
             Steps(b, {95, 300, 2500, 0.1f, 0});
             for (float at : {0.0f, 0.25f, 0.5f}) b.Tone(at + 0.004f, 0.12f, 210, 180, 0.35f, 0.001f, 0.04f);
             b.Tone(0.31f, 0.12f, 620, 540, 0.06f, 0.03f, 0.05f, 2);
             return b.FinishLoop(0.5f);
         }},
        {"stepsgrass", 0.5f, [] {  // grass: a soft thud in a swish of blades
             Buffer b(0.56f);
             for (float at : {0.0f, 0.25f, 0.5f}) {
                 const float weight = at == 0.25f ? 0.85f : 1.0f;
                 b.Tone(at, 0.08f, 80 * weight, 55, 0.4f * weight, 0.004f, 0.025f);
                 b.Noise(at, 0.12f, 0.8f * weight, 0.01f, 0.04f, 1500, 9000);
                 for (int blade = 0; blade < 5; ++blade)
                     b.Noise(at + 0.02f + 0.015f * static_cast<float>(blade), 0.02f, 0.25f * weight, 0.002f, 0.006f, 3000, 11000);
             }
             return b.FinishLoop(0.5f);
         }},
        // The helicopter's rotor, a loop: the blades' thump twelve times a second over the turbine.
        {"rotor", 1.0f, [] {
             Buffer b(1.2f);
             Pulses(b, 12, 1.0f, 9.0f, 350);
             b.Tone(0, 1.2f, 1250, 1250, 0.06f, 0.0f, 100.0f);
             b.Tone(0, 1.2f, 40, 40, 0.3f, 0.0f, 100.0f);
             b.Noise(0, 1.2f, 0.25f, 0.0f, 100.0f, 500, 4000);
             return b.FinishLoop(1.0f);
         }},
        // A car's engine at idle, a loop; its pitch rises with the car's speed.
        {"carengine", 1.0f, [] {
             Buffer b(1.2f);
             Pulses(b, 36, 1.0f, 5.0f, 600);
             Pulses(b, 72, 0.35f, 8.0f, 1200);
             b.Noise(0, 1.2f, 0.1f, 0.0f, 100.0f, 200, 1500);
             b.Drive(1.5f);
             return b.FinishLoop(1.0f);
         }},
        // A motorbike's engine, a loop: faster, raspier firing.
        {"bikeengine", 1.0f, [] {
             Buffer b(1.2f);
             Pulses(b, 55, 1.0f, 3.0f, 2200);
             Pulses(b, 110, 0.3f, 6.0f, 3000);
             b.Noise(0, 1.2f, 0.15f, 0.0f, 100.0f, 800, 5000);
             b.Drive(2.5f);
             return b.FinishLoop(1.0f);
         }},
    };
    return sounds;
}

std::size_t FramesOf(float seconds) { return static_cast<std::size_t>(seconds * kRate); }

}  // namespace

std::span<const std::string_view> SoundSynth::Names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> n;
        for (const Sound& s : Sounds()) n.push_back(s.name);
        return n;
    }();
    return names;
}

std::size_t SoundSynth::Frames(std::string_view name) {
    for (const Sound& s : Sounds())
        if (s.name == name) return FramesOf(s.seconds);
    return 0;
}

AudioClip SoundSynth::Make(std::string_view name) {
    AudioClip clip;
    clip.name = std::string(name);
    clip.sampleRate = kSampleRate;
    for (const Sound& s : Sounds())
        if (s.name == name) clip.samples = s.make();
    return clip;
}

void SoundSynth::RegisterAll() {
    AssetLibrary& lib = AssetLibrary::Get();
    for (const Sound& s : Sounds()) {
        if (lib.Find<AudioClip>(s.name)) continue;
        AudioClip clip;
        clip.name = std::string(s.name);
        clip.sampleRate = kSampleRate;
        clip.MakeOnFirstUse(FramesOf(s.seconds), s.make);
        lib.Add(std::move(clip));
    }
}

}  // namespace engine
