// Reading a music score (the format is in engine/audio/MusicTrack.h).
#include "engine/audio/MusicTrack.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneFile.h"

namespace engine {

using nlohmann::json;

namespace {

// Being noreturn, this lets Named end in a call to it without returning a value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw SceneFileError(where + ": " + what); }

// A missing key gives the fallback without a range check. A value out of range is an error and is
// not clamped.
float Number(const json& object, const char* key, float fallback, float low, float high, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) Fail(where, "\"" + std::string(key) + "\" must be a number");
    const double v = it->get<double>();  // checked before it is narrowed to a float
    if (!(v >= low && v <= high))
        Fail(where, "\"" + std::string(key) + "\" must be from " + std::to_string(low) + " to " + std::to_string(high));
    return static_cast<float>(v);
}

// A misspelt key would otherwise count as absent and quietly leave a default in place, so it is
// refused.
void OnlyKeys(const json& object, std::initializer_list<const char*> keys, const std::string& where) {
    if (!object.is_object()) Fail(where, "expected a JSON object");
    for (auto& item : object.items())
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return item.key() == k; }))
            Fail(where, "unknown key \"" + item.key() + "\"");
}

template <class E>
E Named(const std::map<std::string, E>& names, const std::string& name, const char* what, const std::string& where) {
    auto it = names.find(name);
    if (it != names.end()) return it->second;
    // The message lists the names that would have worked, in the map's alphabetical order.
    std::string known;
    for (auto& [n, e] : names) known += (known.empty() ? "" : ", ") + n;
    Fail(where, "unknown " + std::string(what) + " \"" + name + "\" (" + known + ")");
}

// Keys left out keep the defaults of MusicInstrument. An instrument may give both a wave and a
// drum; RenderPasses then goes by the drum.
MusicInstrument ParseInstrument(const std::string& name, const json& j, const std::string& where) {
    OnlyKeys(j, {"wave", "drum", "attack", "decay", "sustain", "release", "cutoff", "filterEnvelope", "detune", "vibrato",
                 "gain", "pan", "echo", "reverb"},
             where);
    static const std::map<std::string, MusicWave> waves = {{"sine", MusicWave::Sine}, {"triangle", MusicWave::Triangle},
                                                           {"saw", MusicWave::Saw}, {"square", MusicWave::Square},
                                                           {"noise", MusicWave::Noise}};
    static const std::map<std::string, MusicDrum> drums = {
        {"kick", MusicDrum::Kick}, {"snare", MusicDrum::Snare}, {"hat", MusicDrum::Hat},  {"openhat", MusicDrum::OpenHat},
        {"clap", MusicDrum::Clap}, {"tom", MusicDrum::Tom},     {"crash", MusicDrum::Crash}};
    MusicInstrument in;
    in.name = name;
    if (auto w = j.find("wave"); w != j.end()) {
        if (!w->is_string()) Fail(where, "\"wave\" must be a string");
        in.wave = Named(waves, w->get<std::string>(), "wave", where);
    }
    if (auto d = j.find("drum"); d != j.end()) {
        if (!d->is_string()) Fail(where, "\"drum\" must be a string");
        in.drum = Named(drums, d->get<std::string>(), "drum", where);
    }
    in.attack = Number(j, "attack", in.attack, 0, 10, where);
    // Decay and release must stay above 0, because Envelope and the filter sweep in RenderTone
    // divide by them.
    in.decay = Number(j, "decay", in.decay, 0.001f, 20, where);
    in.sustain = Number(j, "sustain", in.sustain, 0, 1, where);
    in.release = Number(j, "release", in.release, 0.001f, 20, where);
    in.cutoff = Number(j, "cutoff", in.cutoff, 20, 20000, where);
    in.filterEnvelope = Number(j, "filterEnvelope", in.filterEnvelope, 0, 20000, where);
    in.detune = Number(j, "detune", in.detune, 0, 100, where);
    in.vibrato = Number(j, "vibrato", in.vibrato, 0, 200, where);
    in.gain = Number(j, "gain", in.gain, 0, 2, where);
    in.pan = Number(j, "pan", in.pan, -1, 1, where);
    in.echo = Number(j, "echo", in.echo, 0, 1, where);
    in.reverb = Number(j, "reverb", in.reverb, 0, 1, where);
    return in;
}

// "C4" → 60, "F#2" → 42, "Bb3" → 58; -1 when the text is no note.
int NoteNumber(std::string_view text) {
    // Counted from the C at the bottom of the octave, so A and B come last: A4 is 9 + 12 * 5 = 69,
    // which Frequency turns into 440 Hz.
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2) return -1;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') return -1;
    int n = semitones[letter - 'A'];
    std::size_t i = 1;
    // At most one accidental is read. The first character is already taken as the letter, so "b3"
    // is B and "bb3" is B flat.
    if (text[i] == '#') n += 1, ++i;
    else if (text[i] == 'b') n -= 1, ++i;
    // Exactly one digit must remain, so "C10" and "C-1" are refused. The length is tested first,
    // which stops "C#" before text[i] would be read past its end.
    if (i + 1 != text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
    // The lowest possible result is 11, from "Cb0", so -1 cannot be mistaken for a note.
    return n + 12 * (text[i] - '0' + 1);
}

struct Line {
    std::vector<std::string> steps;
};

// One instrument's line of a pattern, as notes starting at `at`.
void AddLine(const Line& line, int rowSteps, int at, int instrument, bool drum, std::vector<MusicNote>& out,
             const std::string& where) {
    const int count = static_cast<int>(line.steps.size());
    // held tells whether a "-" has something to lengthen, and heldFirst is where the latest
    // token's notes begin in out. Both start afresh on each call, so a note cannot be tied over
    // from the row before.
    bool held = false;
    std::size_t heldFirst = out.size();
    for (int s = 0; s < rowSteps; ++s) {
        // A line shorter than its row repeats: 4 steps in a row of 16 play four times. count is
        // not 0, as ParseMusicTrack refuses a line without steps.
        const std::string& token = line.steps[static_cast<std::size_t>(s % count)];
        if (token == "-") {
            // Every note of a chord grows together: "C4/E4 - - ." gives two notes of length 3.
            // After a rest or at the start of a row, "-" is just silence.
            if (held)
                for (std::size_t k = heldFirst; k < out.size(); ++k) out[k].length += 1;
            continue;
        }
        held = false;
        if (token == ".") continue;
        heldFirst = out.size();
        if (drum) {
            // Here -1 marks a token that is none of the three hits. It falls through to the note
            // names below, so a drum line can also hold pitches, which matter to the tom.
            const float velocity = token == "X" ? 1.0f : token == "x" ? 0.75f : token == "o" ? 0.45f : -1.0f;
            if (velocity > 0) {
                out.push_back({at + s, 1, 45, velocity, instrument});
                held = true;
                continue;
            }
        }
        std::string_view body = token;
        float velocity = 0.75f;
        // The accent raises the whole chord from 0.75 to 1, and is cut off because NoteNumber
        // would refuse it.
        if (!body.empty() && body.back() == '!') velocity = 1.0f, body.remove_suffix(1);
        std::stringstream chord{std::string(body)};
        for (std::string note; std::getline(chord, note, '/');) {
            const int number = NoteNumber(note);
            if (number < 0) Fail(where, "\"" + token + "\" is neither a note (C4, F#2, Bb3), \"-\", \".\" nor a drum hit (x, X, o)");
            out.push_back({at + s, 1, static_cast<float>(number), velocity, instrument});
        }
        held = true;
    }
}

using Patterns = std::map<std::string, std::vector<std::pair<int, Line>>>;  // pattern → (instrument, line)

// Lays the rows end to end, each naming one pattern or several joined by "+" that sound together.
// steps is an output: it holds where the next row starts and ends up as the total length. Names
// are not trimmed, so "a + b" looks for "a " and " b".
std::vector<MusicNote> ParseSong(const json& rows, const Patterns& patterns, const MusicTrack& track, int& steps,
                                 const std::string& where) {
    if (!rows.is_array() || rows.empty()) Fail(where, "must be a list of pattern names");
    std::vector<MusicNote> notes;
    steps = 0;
    for (const json& row : rows) {
        if (!row.is_string()) Fail(where, "must be a list of pattern names");
        std::vector<const std::vector<std::pair<int, Line>>*> playing;
        std::stringstream names{row.get<std::string>()};
        // A row lasts as long as the longest line in all its patterns, so this must be known
        // before any notes are added. Beside a line of 16 steps, one of 6 plays twice and is cut 4
        // steps into its third round.
        int rowSteps = 0;
        for (std::string name; std::getline(names, name, '+');) {
            auto it = patterns.find(name);
            if (it == patterns.end()) Fail(where, "no pattern \"" + name + "\"");
            playing.push_back(&it->second);
            for (auto& [instrument, line] : it->second) rowSteps = std::max(rowSteps, static_cast<int>(line.steps.size()));
        }
        for (auto* pattern : playing)
            for (auto& [instrument, line] : *pattern)
                AddLine(line, rowSteps, steps, instrument, track.instruments[static_cast<std::size_t>(instrument)].drum != MusicDrum::None,
                        notes, where + " \"" + row.get<std::string>() + "\"");
        steps += rowSteps;
    }
    return notes;
}

}  // namespace

// The order of reading matters: patterns refer to instruments, and songs refer to patterns. The
// first problem throws, so a half-read track is not returned. file appears just in messages.
MusicTrack ParseMusicTrack(std::string_view text, const std::string& file, std::string name) {
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {  // also a number too large for a double (out_of_range)
        throw SceneFileError(file + ": malformed JSON: " + e.what());
    }
    OnlyKeys(doc, {"bpm", "stepsPerBeat", "loop", "scenes", "instruments", "patterns", "song", "tense"}, file);
    MusicTrack track;
    track.name = std::move(name);
    track.bpm = Number(doc, "bpm", track.bpm, 20, 300, file);
    // The fraction is dropped after the range check, so 4.5 counts as 4.
    track.stepsPerBeat = static_cast<int>(Number(doc, "stepsPerBeat", 4, 1, 16, file));
    if (auto loop = doc.find("loop"); loop != doc.end()) {
        if (!loop->is_boolean()) Fail(file, "\"loop\" must be true or false");
        track.loop = loop->get<bool>();
    }
    if (auto scenes = doc.find("scenes"); scenes != doc.end()) {
        if (!scenes->is_array()) Fail(file, "\"scenes\" must be a list of build indices");
        for (const json& s : *scenes) {
            if (!s.is_number_integer()) Fail(file, "\"scenes\" must be a list of build indices");
            track.scenes.push_back(s.get<int>());
        }
    }
    auto instruments = doc.find("instruments");
    if (instruments == doc.end() || !instruments->is_object() || instruments->empty())
        Fail(file, "\"instruments\" must name at least one instrument");
    std::map<std::string, int> instrumentIndex;
    for (auto& [n, j] : instruments->items()) {
        // Taken before the push, this is the position the instrument is about to get. Notes carry
        // it, and RenderPasses looks the instrument up by it.
        instrumentIndex[n] = static_cast<int>(track.instruments.size());
        track.instruments.push_back(ParseInstrument(n, j, file + ": instrument \"" + n + "\""));
    }
    auto patternsJson = doc.find("patterns");
    if (patternsJson == doc.end() || !patternsJson->is_object()) Fail(file, "\"patterns\" must be an object");
    Patterns patterns;
    for (auto& [n, lines] : patternsJson->items()) {
        const std::string where = file + ": pattern \"" + n + "\"";
        // ParseSong splits rows at "+", so a pattern with such a name could not be reached.
        if (n.find('+') != std::string::npos) Fail(where, "a pattern's name cannot hold \"+\"");
        if (!lines.is_object() || lines.empty()) Fail(where, "must give at least one instrument's line");
        for (auto& [instrument, steps] : lines.items()) {
            auto it = instrumentIndex.find(instrument);
            if (it == instrumentIndex.end()) Fail(where, "no instrument \"" + instrument + "\"");
            if (!steps.is_string()) Fail(where, "\"" + instrument + "\" must be a line of steps");
            Line line;
            std::stringstream in{steps.get<std::string>()};
            for (std::string token; in >> token;) line.steps.push_back(token);
            // AddLine takes the step modulo the line's length, so a blank line has to be stopped
            // here.
            if (line.steps.empty()) Fail(where, "\"" + instrument + "\" has no steps");
            patterns[n].emplace_back(it->second, std::move(line));
        }
    }
    auto song = doc.find("song");
    if (song == doc.end()) Fail(file, "\"song\" is missing");
    // This also fills in track.steps, which the tense part is measured against below, so the song
    // has to be read first.
    track.calm = ParseSong(*song, patterns, track, track.steps, file + ": song");
    if (auto tense = doc.find("tense"); tense != doc.end()) {
        int tenseSteps = 0;
        track.tense = ParseSong(*tense, patterns, track, tenseSteps, file + ": tense");
        // Both parts are rendered to the track's one length, and a cross-fade between them needs
        // the same frame to be the same moment in each. Without a "tense" key the list stays empty
        // and RenderMusic renders the calm part alone.
        if (tenseSteps != track.steps)
            Fail(file, "\"tense\" lasts " + std::to_string(tenseSteps) + " steps, the song " + std::to_string(track.steps) +
                           ": they must last as long");
    }
    return track;
}

}  // namespace engine
