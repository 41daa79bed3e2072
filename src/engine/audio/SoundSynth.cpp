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

// A buffer being built: sounds are sums of layers placed at a start time.
struct Buffer {
    std::vector<float> s;
    std::minstd_rand noise{7};
    explicit Buffer(float seconds) : s(static_cast<std::size_t>(seconds * kRate), 0.0f) {}

    float White() { return std::uniform_real_distribution<float>(-1.0f, 1.0f)(noise); }

    // A tone sweeping from f0 to f1 Hz; `shape` 0 sine, 1 square-ish, 2 saw; amplitude decays with
    // time constant `decay` seconds after an attack of `attack` seconds.
    void Tone(float at, float length, float f0, float f1, float amp, float attack, float decay, int shape = 0) {
        float phase = 0;
        const std::size_t first = static_cast<std::size_t>(at * kRate);
        const std::size_t n = static_cast<std::size_t>(length * kRate);
        for (std::size_t i = 0; i < n && first + i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            const float f = f0 + (f1 - f0) * (t / length);
            phase += kTwoPi * f / kRate;
            float v = std::sin(phase);
            if (shape == 1) v = std::tanh(4.0f * v);
            if (shape == 2) v = std::fmod(phase / kTwoPi, 1.0f) * 2.0f - 1.0f;
            s[first + i] += v * amp * Envelope(t, attack, decay);
        }
    }

    // Noise through a one-pole low-pass (`smooth` 0 = bright .. 0.99 = dull).
    void Noise(float at, float length, float amp, float attack, float decay, float smooth) {
        float held = 0;
        const std::size_t first = static_cast<std::size_t>(at * kRate);
        const std::size_t n = static_cast<std::size_t>(length * kRate);
        for (std::size_t i = 0; i < n && first + i < s.size(); ++i) {
            const float t = static_cast<float>(i) / kRate;
            held = smooth * held + (1.0f - smooth) * White();
            s[first + i] += held * amp * Envelope(t, attack, decay) * (1.0f + 2.0f * smooth);
        }
    }

    static float Envelope(float t, float attack, float decay) {
        const float rise = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
        return rise * std::exp(-std::max(0.0f, t - attack) / decay);
    }

    // Multiplies by a tremolo of `hz` (for buzzing and sirens).
    void Tremolo(float hz, float depth) {
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] *= 1.0f - depth * 0.5f * (1.0f + std::sin(kTwoPi * hz * static_cast<float>(i) / kRate));
    }

    // Short fades at both ends (no clicks) and a peak of 0.8.
    std::vector<float> Finish() {
        const std::size_t fade = std::min<std::size_t>(s.size() / 4, 64);
        for (std::size_t i = 0; i < fade; ++i) {
            const float g = static_cast<float>(i) / static_cast<float>(fade);
            s[i] *= g;
            s[s.size() - 1 - i] *= g;
        }
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        if (peak > 0)
            for (float& v : s) v *= 0.8f / peak;
        return std::move(s);
    }
};

using Recipe = std::function<std::vector<float>()>;

struct Sound {
    std::string_view name;
    Recipe make;
};

const std::vector<Sound>& Sounds() {
    static const std::vector<Sound> sounds = {
        {"typing", [] { Buffer b(0.05f); b.Noise(0, 0.05f, 0.6f, 0.0005f, 0.006f, 0.2f); b.Tone(0, 0.05f, 2200, 1800, 0.4f, 0.0005f, 0.01f); return b.Finish(); }},
        {"punch", [] { Buffer b(0.25f); b.Tone(0, 0.25f, 160, 45, 1.0f, 0.002f, 0.07f); b.Noise(0, 0.1f, 0.7f, 0.001f, 0.02f, 0.6f); return b.Finish(); }},
        {"hit", [] { Buffer b(0.3f); b.Tone(0, 0.3f, 240, 80, 0.9f, 0.002f, 0.08f); b.Noise(0, 0.15f, 0.8f, 0.001f, 0.03f, 0.4f); return b.Finish(); }},
        {"cash", [] {
             Buffer b(0.7f);
             b.Noise(0, 0.06f, 0.5f, 0.001f, 0.015f, 0.1f);
             b.Tone(0.02f, 0.6f, 1318.5f, 1318.5f, 0.6f, 0.002f, 0.12f);
             b.Tone(0.1f, 0.6f, 1760, 1760, 0.7f, 0.002f, 0.2f);
             b.Tone(0.1f, 0.6f, 3520, 3520, 0.2f, 0.002f, 0.1f);
             return b.Finish();
         }},
        {"wallbreak", [] {
             Buffer b(1.0f);
             b.Noise(0, 1.0f, 1.0f, 0.003f, 0.3f, 0.9f);
             b.Tone(0, 0.5f, 90, 40, 0.8f, 0.003f, 0.15f);
             for (float at : {0.05f, 0.18f, 0.3f, 0.45f, 0.6f}) b.Noise(at, 0.08f, 0.5f, 0.001f, 0.02f, 0.3f);
             return b.Finish();
         }},
        {"cutting", [] {
             Buffer b(0.8f);
             b.Tone(0, 0.8f, 880, 940, 0.5f, 0.02f, 2.0f, 2);
             b.Noise(0, 0.8f, 0.5f, 0.02f, 2.0f, 0.05f);
             b.Tremolo(28, 0.6f);
             return b.Finish();
         }},
        {"dooropen", [] {
             Buffer b(0.8f);
             b.Tone(0, 0.7f, 320, 520, 0.6f, 0.05f, 0.4f, 2);
             b.Tremolo(35, 0.8f);
             b.Tone(0.65f, 0.15f, 110, 60, 0.9f, 0.002f, 0.05f);
             return b.Finish();
         }},
        {"alarm", [] {
             Buffer b(1.0f);
             b.Tone(0, 0.25f, 880, 880, 0.7f, 0.005f, 5.0f, 1);
             b.Tone(0.25f, 0.25f, 660, 660, 0.7f, 0.005f, 5.0f, 1);
             b.Tone(0.5f, 0.25f, 880, 880, 0.7f, 0.005f, 5.0f, 1);
             b.Tone(0.75f, 0.25f, 660, 660, 0.7f, 0.005f, 5.0f, 1);
             return b.Finish();
         }},
        {"fall", [] {
             Buffer b(0.8f);
             b.Tone(0, 0.6f, 1300, 300, 0.4f, 0.02f, 1.0f);
             b.Tone(0.6f, 0.2f, 120, 40, 1.0f, 0.002f, 0.06f);
             b.Noise(0.6f, 0.2f, 0.6f, 0.001f, 0.04f, 0.7f);
             return b.Finish();
         }},
        {"death", [] {
             Buffer b(1.1f);
             b.Tone(0, 1.1f, 440, 110, 0.7f, 0.02f, 0.5f, 2);
             b.Tone(0, 1.1f, 445, 108, 0.4f, 0.02f, 0.5f);
             b.Tremolo(6, 0.4f);
             return b.Finish();
         }},
        {"gunshot", [] {
             Buffer b(0.4f);
             b.Noise(0, 0.4f, 1.0f, 0.0005f, 0.05f, 0.15f);
             b.Tone(0, 0.2f, 150, 50, 0.8f, 0.001f, 0.05f);
             return b.Finish();
         }},
        {"blast", [] {
             Buffer b(1.6f);
             b.Noise(0, 1.6f, 1.0f, 0.004f, 0.45f, 0.95f);
             b.Tone(0, 1.0f, 70, 30, 1.0f, 0.004f, 0.3f);
             b.Noise(0, 0.1f, 0.6f, 0.001f, 0.03f, 0.2f);
             return b.Finish();
         }},
        {"buttonclick", [] { Buffer b(0.06f); b.Tone(0, 0.06f, 1500, 1400, 0.8f, 0.0005f, 0.012f, 1); return b.Finish(); }},
        {"footsteps", [] {
             Buffer b(0.5f);
             for (float at : {0.0f, 0.25f}) {
                 b.Tone(at, 0.12f, 110, 70, 0.6f, 0.002f, 0.03f);
                 b.Noise(at, 0.08f, 0.5f, 0.001f, 0.02f, 0.8f);
             }
             return b.Finish();
         }},
    };
    return sounds;
}

}  // namespace

std::span<const std::string_view> SoundSynth::Names() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> n;
        for (const Sound& s : Sounds()) n.push_back(s.name);
        return n;
    }();
    return names;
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
    for (const Sound& s : Sounds())
        if (!lib.Find<AudioClip>(s.name)) lib.Add(Make(s.name));
}

}  // namespace engine
