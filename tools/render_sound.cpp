// cellbreak-sound: writes a music track (or its tense arrangement) or a sound effect to a 16-bit
// WAV file, to listen to it or to look at its spectrogram.
//   cellbreak-sound music level out.wav [--tense]
//   cellbreak-sound effect gunshot out.wav
//   cellbreak-sound list
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/MusicTrack.h"
#include "engine/audio/SoundSynth.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"

namespace {

// Takes interleaved samples: for stereo, left and right alternate in one vector, and `samples`
// counts both.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int channels, int rate) {
    std::ofstream out(path, std::ios::binary);
    // Numbers are written in the machine's byte order, so the little-endian WAV layout relies on a
    // little-endian machine.
    auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size of all that follows this field: 36 header bytes plus the data. One second of mono
    // at 44100 has 88200 data bytes, so 88236.
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(static_cast<std::uint16_t>(channels));
    put32(static_cast<std::uint32_t>(rate));
    // Bytes per second: stereo at 44100 gives 44100 * 2 * 2 = 176400.
    put32(static_cast<std::uint32_t>(rate * channels * 2));
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    out.write("data", 4);
    put32(bytes);
    for (float s : samples) {
        // Clamped before scaling, because a float outside the 16-bit range has no defined
        // conversion: 1.5 becomes 32767, -2 becomes -32767.
        const float c = s < -1 ? -1 : s > 1 ? 1 : s;
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(c * 32767.0f)));
    }
    return static_cast<bool>(out);
}

// Exit code 2 marks a wrong command line; 1 is for work that failed.
int Usage() {
    std::fprintf(stderr, "usage: cellbreak-sound music TRACK OUT.wav [--tense] | effect NAME OUT.wav | list\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string what = argv[1];
    const std::filesystem::path music = engine::DefaultAssetFolder() / "music";
    if (what == "list") {
        // The names come with a length and need not end in a null character, hence the explicit
        // precision.
        for (auto name : engine::SoundSynth::Names()) std::printf("effect %.*s\n", static_cast<int>(name.size()), name.data());
        for (auto& entry : std::filesystem::directory_iterator(music))
            std::printf("music %s\n", entry.path().stem().c_str());
        return 0;
    }
    // Tested only after `list`, which takes no further arguments.
    if (argc < 4) return Usage();
    const std::string name = argv[2], out = argv[3];
    if (what == "effect") {
        const engine::AudioClip clip = engine::SoundSynth::Make(name);
        // An empty clip is how an unknown effect name shows.
        if (clip.samples.empty()) {
            std::fprintf(stderr, "no sound effect \"%s\"\n", name.c_str());
            return 1;
        }
        return WriteWav(out, clip.samples, 1, clip.sampleRate) ? 0 : 1;
    }
    if (what != "music") return Usage();
    try {
        const auto file = music / (name + ".json");
        const engine::MusicTrack track = engine::ParseMusicTrack(engine::ReadTextFile(file), file.string(), name);
        const engine::MusicBuffer buffer = engine::RenderMusic(track, 44100);
        // Only the argument right after the output path is looked at; with anything else there,
        // the calm version is written.
        const bool tense = argc > 4 && std::strcmp(argv[4], "--tense") == 0;
        // Refused here, as it would otherwise give a WAV with a header and no sound.
        if (tense && buffer.tense.empty()) {
            std::fprintf(stderr, "\"%s\" has no tense arrangement\n", name.c_str());
            return 1;
        }
        return WriteWav(out, tense ? buffer.tense : buffer.calm, 2, buffer.rate) ? 0 : 1;
    } catch (const engine::SceneFileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
