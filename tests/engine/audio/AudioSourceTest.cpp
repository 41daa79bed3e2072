/*
 * Checks what AudioSource sends to the audio backend by reading back the plays, stops and log
 * lines that the silent backend and the simulation's log keep. The fixture loads one scene with an
 * active source and a second one on a hidden object. A test then calls the sources, steps the
 * simulation where time matters, and compares the record. The last test leaves sources aside and
 * examines the synthesised clips.
 */
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundSynth.h"
#include "support/Recorder.h"

using namespace engine;
using testing_support::LoadOneScene;

namespace {

// The lookup result is dereferenced straight away, so a Simulation must be alive and the name must
// be a registered one.
const AudioClip& Sound(const char* name) { return *AssetLibrary::Get().Find<AudioClip>(name); }

struct AudioFixture : ::testing::Test {
    Simulation sim;
    Ref<AudioSource> hero, gun;
    void SetUp() override {
        LoadOneScene(sim, [this](Scene& s) {
            hero = &s.CreateObject("Hero").AddComponent<AudioSource>();
            hero->clip = &Sound("punch");
            // Keeps the hero from adding a play of its own at load, so the record begins with the
            // test's first call.
            hero->playOnAwake = false;
            GameObject& g = s.CreateObject("gunsound");
            // Hidden before the source is added: playOnAwake keeps its default here, and the
            // gunshot must wait until a test shows the object.
            g.SetActive(false);
            gun = &g.AddComponent<AudioSource>();
            gun->clip = &Sound("gunshot");
            gun->volume = 0.5f;
        });
    }
    SilentAudioBackend& played() { return AudioModule::Find()->recorder(); }
};

TEST_F(AudioFixture, TheSilentBackendRecordsEveryPlayWithItsSourceClipKindAndVolume) {
    hero->Play();
    hero->clip = &Sound("hit");  // the game's "make it the current clip and play it once"
    hero->PlayOneShot(hero->clip, 0.5f);
    gun->gameObject().SetActive(true);  // shown: its sound starts on its own
    AudioListener::SetVolume(0.25f);
    hero->PlayOneShot(&Sound("cash"));

    const auto& plays = played().plays();
    // Fatal, because the loop below indexes expected by the number of recorded plays and would run
    // past its four rows.
    ASSERT_EQ(plays.size(), 4u);
    struct Expect {
        const char* source;
        const char* clip;
        bool oneShot;
        float volume;
        float listener;
    };
    // The listener's volume is recorded beside the play's volume, not multiplied into it: "cash"
    // has 1.0 and 0.25. The 0.5 of "hit" is the scale given to PlayOneShot, that of "gunshot" the
    // source's own volume.
    const Expect expected[] = {
        {"Hero", "punch", false, 1.0f, 1.0f},
        {"Hero", "hit", true, 0.5f, 1.0f},
        {"gunsound", "gunshot", false, 0.5f, 1.0f},
        {"Hero", "cash", true, 1.0f, 0.25f},
    };
    for (std::size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(plays[i].sourceName, expected[i].source);
        EXPECT_TRUE(plays[i].source == GameObject::Find(expected[i].source));
        EXPECT_EQ(plays[i].clipName, expected[i].clip);
        EXPECT_EQ(plays[i].oneShot, expected[i].oneShot);
        EXPECT_FLOAT_EQ(plays[i].volume, expected[i].volume);
        EXPECT_FLOAT_EQ(plays[i].listenerVolume, expected[i].listener);
    }
    EXPECT_EQ(played().Count("hit", "Hero"), 1u);
    sim.Step();
    EXPECT_FLOAT_EQ(played().listenerVolume(), 0.25f);
    AudioListener::SetVolume(1);
}

TEST_F(AudioFixture, IsPlayingLastsTheClipsLengthInRealTimeOrUntilStopped) {
    // Rounded up to whole frames at 60 a second. A clip of 0.17 s would give 10.2, so 11: still
    // playing after 10 frames (0.167 s), over after 11 (0.183 s).
    const int frames = static_cast<int>(std::ceil(Sound("punch").length() * 60));
    hero->Play();
    Time::SetTimeScale(0);  // sound runs on while the game is paused
    sim.Step(frames - 1);
    EXPECT_TRUE(hero->isPlaying());
    sim.Step();
    EXPECT_FALSE(hero->isPlaying());
    Time::SetTimeScale(1);

    hero->loop = true;
    hero->Play();
    sim.Step(frames * 3);
    EXPECT_TRUE(hero->isPlaying());
    hero->Stop();
    EXPECT_FALSE(hero->isPlaying());
    ASSERT_FALSE(played().stops().empty());
    // The stop must carry the voice of the latest play, the looping one, and not that of the first
    // play in this test.
    EXPECT_EQ(played().stops().back(), played().plays().back().voice);

    gun->gameObject().SetActive(true);
    EXPECT_TRUE(gun->isPlaying());
    gun->gameObject().SetActive(false);  // hidden: its sound stops
    EXPECT_FALSE(gun->isPlaying());
}

TEST_F(AudioFixture, ASwitchedOffSourceOrAMissingClipPlaysNothingAndSaysSoOnce) {
    hero->SetEnabled(false);
    hero->Play();
    hero->PlayOneShot(&Sound("hit"));
    hero->SetEnabled(true);
    hero->PlayOneShot(nullptr);
    hero->PlayOneShot(nullptr);
    hero->clip = nullptr;
    hero->Play();
    EXPECT_TRUE(played().plays().empty());
    EXPECT_EQ(sim.log().Count("AudioSource on \"Hero\": cannot play while switched off"), 1u);
    EXPECT_EQ(sim.log().Count("AudioSource on \"Hero\": no clip to play once"), 1u);
    // Count matches part of a line, so the shorter text is also found in the "play once" line: one
    // line from the two null one-shots plus one from Play makes 2.
    EXPECT_EQ(sim.log().Count("AudioSource on \"Hero\": no clip to play"), 2u);  // "play" and "play once"
}

TEST(SoundSynth, EveryNamedSoundIsRegisteredAudibleAndWithinRange) {
    Simulation sim;  // the engine's start registers them
    for (std::string_view name : SoundSynth::Names()) {
        SCOPED_TRACE(name);
        const AudioClip* clip = AssetLibrary::Get().Find<AudioClip>(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->length(), 0.03f);
        EXPECT_LT(clip->length(), 2.0f);
        float peak = 0, energy = 0;
        EXPECT_EQ(clip->Samples().size(), SoundSynth::Frames(name)) << "made as long as registered";
        EXPECT_EQ(SoundSynth::Make(name).samples.size(), SoundSynth::Frames(name));
        for (float v : clip->Samples()) {
            peak = std::max(peak, std::abs(v));
            energy += v * v;
        }
        EXPECT_NEAR(peak, 0.8f, 1e-4);
        // This is the mean square. With a peak of 0.8, a single loud sample among 1000 silent ones
        // gives 0.64 / 1000 = 0.00064 and fails.
        EXPECT_GT(energy / clip->Samples().size(), 1e-3f) << "not just a click";
    }
    // Pins the size of the list, so adding or removing a named sound means changing this number
    // too.
    EXPECT_EQ(SoundSynth::Names().size(), 23u);
    EXPECT_TRUE(SoundSynth::Make("no such sound").samples.empty());
}

}  // namespace
