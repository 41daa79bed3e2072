/*
 * Runs the SDL audio output on its own and behind the engine's audio module, and checks it by its
 * voice count, the name of the music playing and what it prints. Each test sets SDL_AUDIODRIVER
 * before it constructs an output, so that the output starts with that driver.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "audio/SdlAudioOutput.h"
#include "engine/Simulation.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicTrack.h"
#include "support/Recorder.h"

using namespace engine;

// SDL's dummy driver stands in for a sound card, so the device, the mixer and the engine's plays
// are exercised on any machine.
TEST(SdlAudioOutput, PlaysWhatTheEnginesSourcesStartAndStopsThem) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Simulation sim;
    auto output = std::make_unique<SdlAudioOutput>();
    ASSERT_TRUE(output->ok()) << output->error();
    // The next statement moves the pointer into the module and leaves `output` null, so the
    // reference is taken first to keep the voice count within reach.
    SdlAudioOutput& out = *output;
    AudioModule::Find()->SetOutput(std::move(output));

    Ref<AudioSource> alarm;
    testing_support::LoadOneScene(sim, [&](Scene& s) {
        alarm = &s.CreateObject("warningsound").AddComponent<AudioSource>();
        alarm->clip = AssetLibrary::Get().Find<AudioClip>("alarm");
        alarm->loop = true;
    });
    EXPECT_EQ(out.voices(), 1u);
    alarm->gameObject().SetActive(false);
    EXPECT_EQ(out.voices(), 0u);
}

TEST(SdlAudioOutput, ATrackAskedForIsRenderedAwayFromTheGameAndPlaysWhenReady) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const MusicTrack& tune = AssetLibrary::Get().Add(ParseMusicTrack(
        R"({"instruments": {"a": {}}, "patterns": {"p": {"a": "C4 E4 G4 C5"}}, "song": ["p"]})", "tune.json", "tune"));
    SdlAudioOutput out;
    ASSERT_TRUE(out.ok()) << out.error();
    out.PlayMusic(&tune);
    // Polls for at most 500 x 10 ms = 5 s and stops as soon as a name appears; if none does, the
    // expectation below fails instead of the test hanging.
    for (int i = 0; i < 500 && out.playingMusic().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(out.playingMusic(), "tune");
    out.PlayMusic(nullptr);
    out.PlaySting(&tune);  // already rendered: straight to the mixer
}

TEST(SdlAudioOutput, WithoutASoundCardItStaysSilentAndLibasoundPrintsNothing) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    testing::internal::CaptureStderr();
    auto out = std::make_unique<SdlAudioOutput>();
    // The capture ends before the skip below, so no path out of the test leaves stderr redirected.
    const std::string printed = testing::internal::GetCapturedStderr();
    if (out->ok()) GTEST_SKIP() << "this machine has a sound card";
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    AudioPlay play;
    play.voice = 1;
    play.clip = AssetLibrary::Get().Find<AudioClip>("punch");
    out->Start(play);  // nothing to play it on, and no harm done
    out->PlayMusic(nullptr);
    EXPECT_EQ(out->voices(), 0u);
}
