/*
 * Feeds generated tones and steady levels into the mixer and judges the samples that come out. A
 * test starts voices or music, pulls interleaved stereo blocks with Mix, and measures loudness for
 * each ear or the jumps between samples. Mixing is what advances playback, fades and gain ramps,
 * so the number and order of blocks pulled matter. Several tests therefore mix blocks whose result
 * they ignore, letting a ramp finish before they measure.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundSynth.h"

using namespace engine;

namespace {

constexpr int kRate = 8000;
constexpr std::size_t kBlock = 80;  // 10 ms

// A sine with a peak of 0.8. Its sample count is the duration times the rate, so 0.5 s at 8000 Hz
// gives 4000 samples.
AudioClip Tone(float seconds, float hz = 440, int rate = kRate) {
    AudioClip c;
    c.name = "tone";
    c.sampleRate = rate;
    c.samples.resize(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < c.samples.size(); ++i) c.samples[i] = 0.8f * std::sin(6.2831853f * hz * i / rate);
    return c;
}

// The play request stores a pointer to the clip, so the clip must outlive the request and must not
// move in memory.
AudioPlay PlayOf(const AudioClip& clip, std::uint64_t voice, bool loop = false) {
    AudioPlay p;
    p.voice = voice;
    p.clip = &clip;
    p.loop = loop;
    return p;
}

struct Loudness {
    float left = 0, right = 0, peak = 0;
};

// Mixes `blocks` blocks of 10 ms and measures them.
Loudness Measure(AudioMixer& mixer, int blocks = 1) {
    // Each frame holds a left sample followed by a right one, hence twice the block's frame count.
    std::vector<float> out(kBlock * 2);
    Loudness l;
    for (int b = 0; b < blocks; ++b) {
        mixer.Mix(out);
        for (std::size_t i = 0; i < kBlock; ++i) {
            l.left += out[2 * i] * out[2 * i];
            l.right += out[2 * i + 1] * out[2 * i + 1];
            l.peak = std::max({l.peak, std::abs(out[2 * i]), std::abs(out[2 * i + 1])});
        }
    }
    // Root mean square over the frames of one channel. The peak, by contrast, is the largest
    // sample of either channel.
    l.left = std::sqrt(l.left / (kBlock * blocks));
    l.right = std::sqrt(l.right / (kBlock * blocks));
    return l;
}

TEST(AudioMixer, SixtyFourLoudSoundsAtOnceNeverPassFullScale) {
    std::vector<AudioClip> clips;
    for (const char* name : {"blast", "gunshot", "wallbreak", "punch", "alarm", "hit", "fall", "death"})
        clips.push_back(SoundSynth::Make(name));
    AudioMixer mixer(SoundSynth::kSampleRate);
    for (std::uint64_t v = 1; v <= 64; ++v) {
        // There are eight clips, so the 64 voices play each of them eight times, which makes equal
        // waveforms add up.
        AudioPlay p = PlayOf(clips[v % clips.size()], v);
        p.volume = 1;
        mixer.Start(p);
    }
    std::vector<float> out(441 * 2);
    float peak = 0;
    for (int block = 0; block < 200; ++block) {
        mixer.Mix(out);
        for (float s : out) {
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::abs(s));
        }
    }
    EXPECT_LE(peak, AudioMixer::kCeiling);
    EXPECT_GT(peak, 0.5f) << "the limiter holds the sum at the ceiling, it does not silence it";
}

TEST(AudioMixer, PanFollowsASourceMovingFromLeftToRightOfTheListener) {
    const AudioClip hum = Tone(0.5f);
    AudioMixer mixer(kRate);
    ListenerPose pose;
    pose.position = {0, 0, 0};
    // With right along -z, the source at z = 10 begins on the left and ends on the right at z =
    // -10.
    pose.right = {0, 0, -1};  // facing +x: right is -z
    mixer.SetListener(pose);
    AudioPlay p = PlayOf(hum, 1, true);
    p.spatialBlend = 1;
    p.position = {5, 0, 10};
    mixer.Start(p);
    // Starts below any possible share, so the first comparison passes.
    float lastShare = -1;
    for (float z = 10; z >= -10; z -= 2) {
        mixer.MoveVoice(1, {5, 0, z}, 1);
        Measure(mixer);  // the gains ramp over one block
        const Loudness l = Measure(mixer);
        // The right ear's part of the total does not depend on overall loudness, so distance
        // fading does not disturb the comparison.
        const float share = l.right / (l.left + l.right);
        EXPECT_GT(share, lastShare) << "at z = " << z;
        lastShare = share;
        if (z == 10) {
            EXPECT_LT(share, 0.25f);
        }
        if (z == 0) {
            EXPECT_NEAR(share, 0.5f, 0.01f);
        }
    }
    EXPECT_GT(lastShare, 0.75f);
}

TEST(AudioMixer, PositionalSoundsFadeWithDistanceAndOthersDoNot) {
    const AudioClip hum = Tone(0.5f);
    struct Case {
        float distance, blend;
        float lowest, highest;  // of the loudness relative to a sound at the listener
    };
    const Case cases[] = {
        {1, 1, 0.99f, 1.01f},  {AudioMixer::kFullDistance, 1, 0.99f, 1.01f}, {12, 1, 0.2f, 0.3f},
        {30, 1, 0.05f, 0.12f}, {AudioMixer::kSilentDistance + 1, 1, 0, 0},   {30, 0, 0.99f, 1.01f},
    };
    AudioMixer reference(kRate);
    reference.Start(PlayOf(hum, 1, true));
    // The cases also measure three blocks from their start, so the ratios compare the same stretch
    // of the tone.
    const float full = Measure(reference, 3).left;
    // With a blend of 1, the level is full up to kFullDistance, falls beyond it and is zero past
    // kSilentDistance. With a blend of 0, a source 30 units away keeps its full level.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " m, blend " << c.blend);
        AudioMixer mixer(kRate);
        AudioPlay p = PlayOf(hum, 1, true);
        p.spatialBlend = c.blend;
        p.position = {0, 0, c.distance};  // straight ahead: both ears alike
        mixer.Start(p);
        const Loudness l = Measure(mixer, 3);
        EXPECT_NEAR(l.left, l.right, 1e-4f);
        EXPECT_GE(l.left / full, c.lowest);
        EXPECT_LE(l.left / full, c.highest);
    }
}

TEST(AudioMixer, PitchSpeedsALoopUpAndOneShotsVaryALittle) {
    // 150 samples: at pitch 2 (give or take the variation) one block of 80 frames plays them all.
    AudioClip click;
    click.sampleRate = kRate;
    click.samples.assign(150, 0.5f);
    std::vector<float> out(kBlock * 2);
    for (float pitch : {1.0f, 2.0f}) {
        AudioMixer mixer(kRate);
        AudioPlay p = PlayOf(click, 1);
        p.pitch = pitch;
        mixer.Start(p);
        mixer.Mix(out);
        // At pitch 1 about 80 of the 150 samples are used and the voice lives on. At pitch 2 the
        // clip needs about 75 frames, so the voice has ended and is no longer counted.
        EXPECT_EQ(mixer.voices(), pitch == 1 ? 1u : 0u) << "pitch " << pitch;
    }

    // The same one-shot started again is not the same sound twice.
    const AudioClip tone = Tone(0.05f);
    std::vector<float> first(kBlock * 2), second(kBlock * 2);
    AudioMixer a(kRate, 7);
    a.Start(PlayOf(tone, 1));
    a.Mix(first);
    a.Start(PlayOf(tone, 2));
    a.Mix(out);  // the rest of the first
    a.Mix(second);
    float difference = 0;
    for (std::size_t i = 0; i < first.size(); ++i) difference = std::max(difference, std::abs(first[i] - second[i]));
    EXPECT_GT(difference, 0.01f);
}

TEST(AudioMixer, ListenerVolumeSilencesEffectsInARampAndOnlyDucksTheMusic) {
    const AudioClip hum = Tone(0.5f);
    auto track = std::make_shared<MusicBuffer>();
    track->rate = kRate;
    track->calm.assign(kRate * 2, 0.5f);  // one second of a steady level, both channels
    // Separate mixers let the two reactions to the same listener volume be measured without one
    // covering the other.
    AudioMixer effects(kRate), music(kRate);
    effects.Start(PlayOf(hum, 1, true));
    music.PlayMusic(track, 0.01f);
    Measure(effects, 5);
    Measure(music, 2);  // faded in
    const float musicFull = Measure(music, 5).left;

    effects.SetListenerVolume(0);
    music.SetListenerVolume(0);
    std::vector<float> out(kBlock * 2);
    effects.Mix(out);
    // Indices 2 and 4 are the left samples of the second and third frames, early enough in the
    // ramp to be still audible.
    EXPECT_GT(std::abs(out[2]) + std::abs(out[4]), 0.0f) << "the first block fades, it does not cut";
    EXPECT_FLOAT_EQ(Measure(effects, 2).peak, 0.0f);
    // Forty blocks are 400 ms, which lets the level settle at kMusicDuck of its former loudness
    // before the measurement.
    Measure(music, 40);  // the duck takes a moment
    EXPECT_NEAR(Measure(music, 5).left / musicFull, AudioMixer::kMusicDuck, 0.01f);

    music.SetListenerVolume(1);
    Measure(music, 40);
    EXPECT_NEAR(Measure(music, 5).left / musicFull, 1.0f, 0.01f);
    // The second argument is the music's volume. Unlike the listener volume, it can silence the
    // music entirely.
    music.SetBusVolumes(1, 0);
    // This block takes up the ramp, so the next one can be checked for complete silence.
    Measure(music, 1);
    EXPECT_FLOAT_EQ(Measure(music, 1).peak, 0.0f) << "the player's music volume";
}

TEST(AudioMixer, MusicCrossFadesBetweenTracksAndBlendsTheTenseArrangementInStep) {
    auto first = std::make_shared<MusicBuffer>(), second = std::make_shared<MusicBuffer>();
    first->rate = second->rate = kRate;
    first->calm.assign(kRate * 2, 0.5f);
    first->tense.assign(kRate * 2, -0.5f);  // opposite sign: the blend shows in the output's sign
    second->calm.assign(kRate * 2, 0.25f);
    AudioMixer mixer(kRate);
    mixer.PlayMusic(first, 0.01f);
    std::vector<float> out(kBlock * 2);
    for (int i = 0; i < 5; ++i) mixer.Mix(out);
    EXPECT_GT(out[0], 0.0f);
    mixer.SetMusicTension(true);
    // This is longer than the one-second buffers, so the track must also repeat for the output to
    // stay present.
    for (int i = 0; i < 300; ++i) mixer.Mix(out);  // three seconds: fully tense
    EXPECT_LT(out[0], 0.0f);

    mixer.PlayMusic(second, 0.5f);
    // The new track is reported as soon as it is requested, while the old one is still fading out.
    EXPECT_EQ(mixer.music(), second.get());
    mixer.Mix(out);
    // Starts from a sample already mixed and is carried across blocks, so jumps at block borders
    // count too. A cut from the tense level below zero to the calm one above it would show as one
    // large step.
    float previous = out[0];
    float largestStep = 0;
    for (int i = 0; i < 80; ++i) {  // 0.8 s: the fade is over
        mixer.Mix(out);
        for (std::size_t k = 0; k < kBlock; ++k) {
            largestStep = std::max(largestStep, std::abs(out[2 * k] - previous));
            previous = out[2 * k];
        }
    }
    EXPECT_LT(largestStep, 0.01f) << "a cross-fade, not a cut";
    EXPECT_GT(out[0], 0.0f);
    mixer.PlayMusic(nullptr, 0.1f);
    // The fade of 0.1 s takes 10 blocks. After 20 the old track has been let go and music()
    // returns null.
    Measure(mixer, 20);
    EXPECT_EQ(mixer.music(), nullptr);
}

}  // namespace
