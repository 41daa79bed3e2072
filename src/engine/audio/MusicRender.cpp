// The music synthesiser: renders a score into a stereo buffer. Each note is an oscillator pair (or a
// drum model) through an envelope and a resonant low-pass, panned onto a dry bus with sends to a
// tempo echo and a small room reverb.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/MusicTrack.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kPi = 3.14159265359f;
constexpr float kTailSeconds = 3.0f;  // a sting's releases, echoes and reverb after its last step

struct Buses {
    std::vector<float> left, right, echo, reverb;
    explicit Buses(std::size_t frames) : left(frames), right(frames), echo(frames), reverb(frames) {}
    std::size_t frames() const { return left.size(); }
};

// Gives samples from -1 to just below 1: the shift leaves 24 bits, and 0 to 16777215 over 8388608
// spans 0 to just under 2. The fixed starting state makes a score render to the same noise each
// time.
struct Noise {
    std::uint32_t state = 0x12345u;
    float operator()() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// Removes the step of a saw or square at its wrap (fewer aliased whistles on high notes).
float PolyBlep(float t, float dt) {
    // t is a phase from 0 to 1 and dt its advance per sample, so just the samples within one step
    // of the wrap are corrected. Right after the wrap the result climbs from -1 to 0, right before
    // it from 0 to 1. A saw at phase 0 would be -1; subtracting this -1 gives 0, the middle of the
    // jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Oscillator(MusicWave wave, float phase, float dt, Noise& noise) {
    switch (wave) {
        case MusicWave::Sine: return std::sin(kTwoPi * phase);
        case MusicWave::Triangle: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
        case MusicWave::Saw: return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        case MusicWave::Square: {
            // A square jumps up at phase 0 and down at 0.5, hence two corrections of opposite
            // sign, the second read half a cycle away.
            float v = phase < 0.5f ? 1.0f : -1.0f;
            v += PolyBlep(phase, dt);
            v -= PolyBlep(std::fmod(phase + 0.5f, 1.0f), dt);
            return v;
        }
        case MusicWave::Noise: return noise();
    }
    return 0.0f;
}

// A state-variable low-pass (topology-preserving form: stable under fast cutoff changes).
struct LowPass {
    // ic1 and ic2 carry the filter's state between samples, so each note needs its own filter, and
    // SetCutoff can change g midway without a reset.
    float ic1 = 0, ic2 = 0, g = 0, k = 1.2f;
    // The tangent runs off to infinity at half the sample rate, so the cutoff stops at 0.45 of it:
    // 19845 Hz at 44100.
    void SetCutoff(float hz, float rate) { g = std::tan(kPi * std::clamp(hz, 20.0f, rate * 0.45f) / rate); }
    float operator()(float x) {
        const float a1 = 1.0f / (1.0f + g * (g + k));
        const float v1 = a1 * (ic1 + g * (x - ic2));
        const float v2 = ic2 + g * v1;
        ic1 = 2.0f * v1 - ic1;
        ic2 = 2.0f * v2 - ic2;
        return v2;
    }
};

// Gives the level t seconds into a note held for gate seconds. It rises in a straight line to 1,
// then falls towards sustain; after decay seconds e^-5, under 1% of the gap, remains. With an
// attack of 0 the first branch is not taken, so nothing divides by zero.
float Envelope(const MusicInstrument& in, float t, float gate) {
    auto held = [&](float u) {
        if (u < in.attack) return u / in.attack;
        return in.sustain + (1.0f - in.sustain) * std::exp(-(u - in.attack) * 5.0f / in.decay);
    };
    if (t < gate) return held(t);
    const float r = t - gate;
    if (r >= in.release) return 0.0f;
    // The release starts from the level reached at the gate, so a note let go in mid-attack does
    // not jump. The linear factor brings it to exactly 0, which the exponential alone would not.
    return held(gate) * std::exp(-r * 5.0f / in.release) * (1.0f - r / in.release);
}

void Place(Buses& b, const MusicInstrument& in, std::size_t frame, float v) {
    // Callers may run past the end of the buffer; the ringing beyond it is dropped here.
    if (frame >= b.frames()) return;
    // Pan from -1 to 1 becomes an angle from 0 to 90 degrees, which keeps the power equal across
    // the field. In the centre each side gets 0.707 * 1.414, about 1; hard left gives 1.414 and 0.
    const float angle = (in.pan + 1.0f) * kPi * 0.25f;
    b.left[frame] += v * std::cos(angle) * 1.414f;
    b.right[frame] += v * std::sin(angle) * 1.414f;
    b.echo[frame] += v * in.echo;
    b.reverb[frame] += v * in.reverb;
}

float Frequency(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

void RenderTone(Buses& b, const MusicInstrument& in, const MusicNote& note, std::size_t start, float gate, float rate,
                Noise& noise) {
    const float f = Frequency(note.pitch);
    // Detune is in cents, 1200 to the octave, so 12 makes the second oscillator about 0.7% faster.
    const float spread = std::pow(2.0f, in.detune / 1200.0f);
    const std::size_t length = static_cast<std::size_t>((gate + in.release) * rate);
    float phase1 = 0, phase2 = 0.25f;
    LowPass filter;
    const float amp = in.gain * note.velocity;
    for (std::size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / rate;
        // The cutoff starts at cutoff + filterEnvelope and sinks towards cutoff. Refreshing it
        // every 16 samples, about 0.36 ms at 44100, saves an exp and a tan on the others. Sample 0
        // is included, so g is set before the filter first runs.
        if (i % 16 == 0) filter.SetCutoff(in.cutoff + in.filterEnvelope * std::exp(-t * 4.0f / in.decay), rate);
        const float wobble = in.vibrato > 0 ? std::pow(2.0f, in.vibrato / 1200.0f * std::sin(kTwoPi * 5.0f * t)) : 1.0f;
        const float dt1 = f * wobble / rate, dt2 = dt1 * spread;
        float v = Oscillator(in.wave, phase1, dt1, noise);
        if (in.detune > 0) v = 0.5f * (v + Oscillator(in.wave, phase2, dt2, noise));
        phase1 += dt1;
        // Keeps the phase between 0 and 1, which Oscillator and PolyBlep rely on.
        phase1 -= std::floor(phase1);
        phase2 += dt2;
        phase2 -= std::floor(phase2);
        Place(b, in, start + i, filter(v) * Envelope(in, t, gate) * amp);
    }
}

// Drums are short models: a falling sine for the body, filtered noise for the snap.
void RenderDrum(Buses& b, const MusicInstrument& in, const MusicNote& note, std::size_t start, float rate, Noise& noise) {
    struct Model {
        float seconds, bodyFrom, bodyTo, bodyDrop, bodyDecay, body, noiseDecay, noise, noiseCutoff, noiseHighPass;
    };
    // Just the tom uses the written pitch. A plain hit carries note 45, which is 110 Hz, so the
    // tom falls from 176 to 110.
    const float tom = Frequency(note.pitch);
    Model m{};
    switch (in.drum) {
        case MusicDrum::Kick: m = {0.45f, 150, 46, 0.035f, 0.16f, 1.0f, 0.004f, 0.5f, 3000, 0}; break;
        case MusicDrum::Snare: m = {0.3f, 240, 180, 0.02f, 0.05f, 0.45f, 0.075f, 0.75f, 7000, 800}; break;
        // Models without a body still have a drop and decay of 1, because the loop divides by
        // both.
        case MusicDrum::Hat: m = {0.08f, 0, 0, 1, 1, 0, 0.018f, 0.5f, 14000, 7000}; break;
        case MusicDrum::OpenHat: m = {0.4f, 0, 0, 1, 1, 0, 0.12f, 0.45f, 14000, 6000}; break;
        case MusicDrum::Clap: m = {0.3f, 0, 0, 1, 1, 0, 0.07f, 0.9f, 2600, 900}; break;
        case MusicDrum::Tom: m = {0.5f, tom * 1.6f, tom, 0.03f, 0.18f, 0.9f, 0.02f, 0.25f, 3000, 0}; break;
        case MusicDrum::Crash: m = {2.2f, 0, 0, 1, 1, 0, 0.55f, 0.5f, 12000, 3500}; break;
        case MusicDrum::None: return;
    }
    LowPass low, high;
    low.SetCutoff(m.noiseCutoff, rate);
    if (m.noiseHighPass > 0) high.SetCutoff(m.noiseHighPass, rate);
    float phase = 0;
    const std::size_t length = static_cast<std::size_t>(m.seconds * rate);
    const float amp = in.gain * note.velocity;
    for (std::size_t i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float f = m.bodyTo + (m.bodyFrom - m.bodyTo) * std::exp(-t / m.bodyDrop);
        phase += f / rate;
        float v = m.body * std::sin(kTwoPi * phase) * std::exp(-t / m.bodyDecay);
        float n = low(noise());
        if (m.noiseHighPass > 0) n -= high(n);
        float burst = std::exp(-t / m.noiseDecay);
        // For its first 30 ms a clap jumps back to full level every 10 ms; at 20 ms the plain
        // decay would be down to 0.75.
        if (in.drum == MusicDrum::Clap) burst = std::max(burst, t < 0.03f ? std::exp(-std::fmod(t, 0.01f) / 0.003f) : 0.0f);
        v += m.noise * n * burst;
        // Fades the last 10 ms, since a crash still has about 2% of its noise left at 2.2 seconds
        // and would click if cut.
        const float fadeOut = std::min(1.0f, (m.seconds - t) / 0.01f);
        Place(b, in, start + i, v * amp * fadeOut);
    }
}

// A dotted-eighth ping-pong echo, darkened on every repeat.
void Echo(Buses& b, float stepSeconds, float rate) {
    // Three steps in frames: a step of 0.125 s at 44100 gives 16537. The minimum of 1 protects the
    // modulo below.
    const std::size_t delay = std::max<std::size_t>(1, static_cast<std::size_t>(3 * stepSeconds * rate));
    std::vector<float> l(delay), r(delay);
    float dampL = 0, dampR = 0;
    for (std::size_t i = 0; i < b.frames(); ++i) {
        const std::size_t k = i % delay;
        const float outL = l[k], outR = r[k];
        dampL += 0.5f * (outR - dampL);
        dampR += 0.5f * (outL - dampR);
        // The send enters on the left and each side is fed from the other's output, so the first
        // echo is on the left and the next on the right.
        l[k] = b.echo[i] + dampL * 0.45f;
        r[k] = dampR * 0.45f;
        b.left[i] += outL * 0.6f;
        b.right[i] += outR * 0.6f;
    }
}

// A small room: parallel damped combs into series all-passes, a little longer on the right.
void Reverb(Buses& b, float rate) {
    // The delay lengths below are meant for 44100 Hz and scale with the rate, so 1116 becomes 558
    // at 22050. The extra 1 keeps a line from being empty at very low rates.
    const float scale = rate / 44100.0f;
    for (int side = 0; side < 2; ++side) {
        std::vector<float>& out = side == 0 ? b.left : b.right;
        const int spread = side == 0 ? 0 : 23;
        struct Line {
            std::vector<float> d;
            std::size_t at = 0;
            float damp = 0;
        };
        std::vector<Line> combs, passes;
        for (int n : {1116, 1188, 1277, 1356, 1422, 1491})
            combs.push_back({std::vector<float>(static_cast<std::size_t>((n + spread) * scale) + 1)});
        for (int n : {556, 441, 341})
            passes.push_back({std::vector<float>(static_cast<std::size_t>((n + spread) * scale) + 1)});
        for (std::size_t i = 0; i < b.frames(); ++i) {
            const float in = b.reverb[i] * 0.12f;
            float sum = 0;
            for (Line& c : combs) {
                const float y = c.d[c.at];
                c.damp = y * 0.7f + c.damp * 0.3f;
                // The 0.82 fed back must stay below 1, or the tail would grow instead of dying
                // away.
                c.d[c.at] = in + c.damp * 0.82f;
                c.at = (c.at + 1) % c.d.size();
                sum += y;
            }
            for (Line& a : passes) {
                const float y = a.d[a.at];
                a.d[a.at] = sum + y * 0.5f;
                a.at = (a.at + 1) % a.d.size();
                sum = y - sum;
            }
            out[i] += sum;
        }
    }
}

// Renders the notes `passes` times back to back, then the echo and the reverb over the whole.
Buses RenderPasses(const MusicTrack& track, const std::vector<MusicNote>& notes, int passes, float rate, float tail,
                   const std::atomic<bool>* cancel) {
    const float step = track.StepSeconds();
    // Each pass starts at a whole multiple of this rounded length, so the second repeats the first
    // exactly pieceFrames later. Arrange uses the same formula to find the second pass, and the
    // two must agree.
    const std::size_t pieceFrames = static_cast<std::size_t>(std::llround(track.Seconds() * rate));
    Buses b(pieceFrames * static_cast<std::size_t>(passes) + static_cast<std::size_t>(tail * rate));
    Noise noise;
    for (int pass = 0; pass < passes; ++pass)
        for (const MusicNote& note : notes) {
            // An empty Buses tells Arrange that the render was cancelled. The flag guards no other
            // data, so a relaxed read is enough.
            if (cancel && cancel->load(std::memory_order_relaxed)) return Buses(0);
            const MusicInstrument& in = track.instruments[static_cast<std::size_t>(note.instrument)];
            const std::size_t start = pieceFrames * static_cast<std::size_t>(pass) +
                                      static_cast<std::size_t>(std::llround(note.step * step * rate));
            // A drum kind wins over the wave. Its model sets how long it sounds, so the note's
            // length is not passed.
            if (in.drum != MusicDrum::None) RenderDrum(b, in, note, start, rate, noise);
            else RenderTone(b, in, note, start, note.length * step, rate, noise);
        }
    Echo(b, step, rate);
    Reverb(b, rate);
    return b;
}

// A loop keeps the second of two passes: its start already rings with the first pass's releases,
// echoes and reverb, just as it will ring with its own when it comes round again, so the buffer is
// one period of a piece that has always been playing: no seam to hear.
std::vector<float> Arrange(const MusicTrack& track, const std::vector<MusicNote>& notes, float rate,
                           const std::atomic<bool>* cancel) {
    const std::size_t piece = static_cast<std::size_t>(std::llround(track.Seconds() * rate));
    const Buses b = RenderPasses(track, notes, track.loop ? 2 : 1, rate, track.loop ? 0.0f : kTailSeconds, cancel);
    std::vector<float> out;
    if (b.frames() == 0) return out;
    if (track.loop) {
        out.resize(piece * 2);
        for (std::size_t i = 0; i < piece; ++i) {
            out[i * 2] = b.left[piece + i];
            out[i * 2 + 1] = b.right[piece + i];
        }
    } else {
        out.resize(b.frames() * 2);
        for (std::size_t i = 0; i < b.frames(); ++i) {
            // Fades out over the last 50 ms, 2205 frames at 44100, in case something still rings
            // when the tail ends.
            const float fade = std::min(1.0f, static_cast<float>(b.frames() - i) / (0.05f * rate));
            out[i * 2] = b.left[i] * fade;
            out[i * 2 + 1] = b.right[i] * fade;
        }
    }
    return out;
}

}  // namespace

// Without steps or a positive rate the buffer has its name, rate and loop flag but no samples; a
// cancelled render gives a default one. cancel may be null.
MusicBuffer RenderMusic(const MusicTrack& track, int rate, const std::atomic<bool>* cancel) {
    MusicBuffer out;
    out.name = track.name;
    out.rate = rate;
    out.loop = track.loop;
    if (track.steps <= 0 || rate <= 0) return out;
    out.calm = Arrange(track, track.calm, static_cast<float>(rate), cancel);
    if (!track.tense.empty()) out.tense = Arrange(track, track.tense, static_cast<float>(rate), cancel);
    // A cancelled Arrange returns an empty vector, so without this check a partial result could
    // pass for a track with just a calm part.
    if (cancel && cancel->load()) return {};
    // Both arrangements share one gain, so the cross-fade between them keeps the balance composed.
    float peak = 0;
    for (const auto* v : {&out.calm, &out.tense})
        for (float s : *v) peak = std::max(peak, std::abs(s));
    // A silent piece has a peak of 0, which the gain would divide by. A peak of 1.8 gives a gain
    // of 0.5.
    if (peak > 0)
        for (auto* v : {&out.calm, &out.tense})
            for (float& s : *v) s *= 0.9f / peak;
    return out;
}

}  // namespace engine
