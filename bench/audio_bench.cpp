// The mixer's cost for one 10 ms block at 44.1 kHz: 32 voices (half of them positional and moving,
// a few looping at a changed pitch) over a playing track blending in its tenser arrangement.
#include <benchmark/benchmark.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/MusicTrack.h"
#include "engine/audio/SoundSynth.h"

using namespace engine;

namespace {

void BM_MixTenMillisecondsOf32VoicesAndMusic(benchmark::State& state) {
    constexpr int kRate = SoundSynth::kSampleRate;
    std::vector<AudioClip> clips;
    for (auto name : SoundSynth::Names()) clips.push_back(SoundSynth::Make(name));
    auto music = std::make_shared<MusicBuffer>();
    music->rate = kRate;
    music->calm.assign(kRate * 2 * 10, 0.1f);
    music->tense.assign(music->calm.size(), -0.1f);

    AudioMixer mixer(kRate);
    mixer.PlayMusic(music, 0.5f);
    mixer.SetMusicTension(true);
    const auto startVoices = [&] {
        for (std::uint64_t v = 1; v <= 32; ++v) {
            AudioPlay p;
            p.voice = v;
            p.clip = &clips[v % clips.size()];
            p.loop = true;  // every voice sounds for the whole run
            p.pitch = v % 4 == 0 ? 1.3f : 1.0f;
            p.spatialBlend = v % 2 ? 1.0f : 0.0f;
            p.position = {static_cast<float>(v) - 16, 0, 5};
            mixer.Start(p);
        }
    };
    startVoices();
    std::vector<float> block(441 * 2);
    float x = 0;
    for (auto _ : state) {
        x = x > 20 ? -20 : x + 0.1f;
        for (std::uint64_t v = 1; v <= 32; v += 2) mixer.MoveVoice(v, {x, 0, 5}, 1.0f);
        mixer.Mix(block);
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["voices"] = static_cast<double>(mixer.voices());
}
BENCHMARK(BM_MixTenMillisecondsOf32VoicesAndMusic)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
