#include <cstdlib>

#include <gtest/gtest.h>

#include "audio/SdlAudioOutput.h"
#include "engine/Simulation.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "support/Recorder.h"

using namespace engine;

// SDL's dummy driver stands in for a sound card, so the device, the mixer and the engine's plays
// are exercised on any machine.
TEST(SdlAudioOutput, PlaysWhatTheEnginesSourcesStartAndStopsThem) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Simulation sim;
    auto output = std::make_unique<SdlAudioOutput>();
    ASSERT_TRUE(output->ok()) << output->error();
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
