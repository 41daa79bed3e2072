#pragma once
// Music as data: each assets/music/<name>.json is a small sequencer score that the game's own
// synthesiser renders into a stereo buffer when the desktop first needs it.
//
//   {"bpm": 120, "stepsPerBeat": 4, "loop": true, "scenes": [3, 4, 5],
//    "instruments": {"bass": {"wave": "saw", "attack": 0.005, "decay": 0.2, "sustain": 0.5,
//                             "release": 0.1, "cutoff": 700, "filterEnvelope": 1500, "detune": 8,
//                             "vibrato": 0, "gain": 0.4, "pan": 0, "echo": 0, "reverb": 0.1},
//                    "kick": {"drum": "kick", "gain": 0.8}},
//    "patterns": {"verse": {"bass": "E2 - . E2 . . G2 . A2 - . . B1 - . .",
//                           "kick": "x . . . X . . . x . . . X . . ."}},
//    "song": ["verse", "verse+fill"],
//    "tense": ["verse+alarm", "verse+fill+alarm"]}
//
// A pattern gives each instrument a line of steps: a note ("C4", "F#2", "Bb3"; chords "C3/E3/G3";
// a trailing "!" accents it), "-" holds the note before, "." is a rest; a drum's steps are "x"
// (a hit), "X" (an accented hit), "o" (a soft one). A song row plays the patterns joined by "+" at
// once, for as many steps as the longest of them; shorter lines repeat to fill the row. "tense"
// is the same piece's tenser arrangement: it must last exactly as long as "song", so the two play
// in step and the game can cross-fade between them at any moment. "scenes" lists the build indices
// whose loading starts the track. Waves: sine, triangle, saw, square, noise; drums: kick, snare,
// hat, openhat, clap, tom (pitched by its note, "x" is A2), crash.
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class MusicWave { Sine, Triangle, Saw, Square, Noise };
enum class MusicDrum { None, Kick, Snare, Hat, OpenHat, Clap, Tom, Crash };

struct MusicInstrument {
    std::string name;
    MusicWave wave = MusicWave::Saw;
    MusicDrum drum = MusicDrum::None;
    float attack = 0.005f;  // seconds
    float decay = 0.2f;     // seconds from the peak to the sustain level
    float sustain = 0.6f;   // 0..1 of the peak, held while the note lasts
    float release = 0.15f;  // seconds after the note ends
    float cutoff = 8000;    // low-pass, Hz
    float filterEnvelope = 0;  // Hz added to the cutoff at the note's start, falling with `decay`
    float detune = 0;          // cents between two oscillators (0: one)
    float vibrato = 0;         // cents, at 5 Hz
    float gain = 0.5f;
    float pan = 0;     // -1 left .. 1 right
    float echo = 0;    // send to the tempo echo, 0..1
    float reverb = 0.15f;
};

struct MusicNote {
    int step = 0;
    int length = 1;     // steps
    float pitch = 57;   // MIDI note number (57 is A3)
    float velocity = 0.75f;
    int instrument = 0;
};

struct MusicTrack {
    std::string name;
    float bpm = 100;
    int stepsPerBeat = 4;
    bool loop = true;
    std::vector<int> scenes;
    std::vector<MusicInstrument> instruments;
    std::vector<MusicNote> calm;
    std::vector<MusicNote> tense;  // empty when the track has no tenser arrangement
    int steps = 0;                 // the piece's length
    float StepSeconds() const { return 60.0f / bpm / static_cast<float>(stepsPerBeat); }
    float Seconds() const { return StepSeconds() * static_cast<float>(steps); }
    static constexpr const char* kCategory = "music";
};

// A rendered track: interleaved stereo (left, right) at `rate`. `tense`, when present, has the same
// length as `calm`. A looping buffer is seamless: its last frame leads into its first.
struct MusicBuffer {
    std::string name;
    int rate = 44100;
    std::vector<float> calm;
    std::vector<float> tense;
    bool loop = true;
    std::size_t frames() const { return calm.size() / 2; }
};

// Checks the whole score; a mistake throws one SceneFileError line naming the file and the place.
MusicTrack ParseMusicTrack(std::string_view json, const std::string& file, std::string name);
// Takes about a second of one core per minute of music. When `cancel` turns true it stops early and
// returns an empty buffer.
MusicBuffer RenderMusic(const MusicTrack& track, int rate, const std::atomic<bool>* cancel = nullptr);

}  // namespace engine
