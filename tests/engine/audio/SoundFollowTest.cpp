/*
 * Checks that a playing sound follows its object and that the listener is made of two objects:
 * position from the hero, direction from the camera. A stand-alone output replaces the module's
 * own and keeps the latest values per voice, which the test reads after each stage: standing,
 * driving, switched off.
 */
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SpeedPitch.h"
#include "engine/render/Camera.h"
#include "support/Recorder.h"

using namespace engine;
using testing_support::LoadOneScene;

namespace {

// An output that keeps the last position and pitch it was told of per voice, and the listener.
struct FollowingOutput final : AudioBackend {
    std::map<std::uint64_t, std::pair<glm::vec3, float>> voices;
    ListenerPose listener;
    void Start(const AudioPlay& p) override { voices[p.voice] = {p.position, p.pitch}; }
    void Stop(std::uint64_t voice) override { voices.erase(voice); }
    void SetListenerVolume(float) override {}
    // Writes with operator[], so an update for a voice already stopped would put its entry back
    // into the map.
    void MoveVoice(std::uint64_t voice, glm::vec3 position, float pitch) override { voices[voice] = {position, pitch}; }
    void SetListener(const ListenerPose& pose) override { listener = pose; }
};

TEST(SoundFollow, AMovingEngineIsFollowedAndRisesInPitchHeardFromTheHeroFacingAsTheCamera) {
    Simulation sim;
    auto output = std::make_unique<FollowingOutput>();
    // Taken before the pointer is moved into the module, which owns the output from then on. The
    // reference stays good as long as the module keeps that output.
    FollowingOutput& out = *output;
    // Must come before the scene is loaded: the engine sound starts during the load, and its Start
    // call has to reach this output.
    AudioModule::Find()->SetOutput(std::move(output));
    Ref<GameObject> car, hero;
    LoadOneScene(sim, [&](Scene& s) {
        GameObject& camera = s.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Camera>();
        camera.transform().SetPosition({0, 5, -10});
        camera.transform().Rotate({0, 90, 0});  // looking along +x: its right is -z
        hero = &s.CreateObject("Hero");
        hero->SetTag("Player");
        hero->transform().SetPosition({1, 0, 2});
        car = &s.CreateObject("Car");
        auto& engine = car->AddComponent<AudioSource>();
        engine.clip = AssetLibrary::Get().Find<AudioClip>("carengine");
        // Looping keeps the voice alive through all the steps below, whatever the clip's length.
        engine.loop = true;
        engine.spatialBlend = 1;
        car->AddComponent<SpeedPitch>();
    });
    // Fatal, because the next line reads the first entry of the map.
    ASSERT_EQ(out.voices.size(), 1u);
    const std::uint64_t voice = out.voices.begin()->first;
    sim.Step();
    const float idle = out.voices[voice].second;
    EXPECT_NEAR(idle, SpeedPitch{}.idlePitch, 1e-4f);
    for (int frame = 0; frame < 60; ++frame) {  // a second at 10 m/s
        // Only the transform is moved, a sixth of a metre per frame, so the pitch has to rise from
        // the change of position.
        car->transform().SetPosition(car->transform().position() + glm::vec3(10.0f / 60, 0, 0));
        sim.Step();
    }
    EXPECT_NEAR(out.voices[voice].first.x, car->transform().position().x, 1e-4f);
    EXPECT_GT(out.voices[voice].second, idle + 0.4f);
    // The hero stands at x = 1 and the camera at x = 0, which tells the two apart. The next check
    // finds the camera's direction, as the hero was never turned.
    EXPECT_NEAR(out.listener.position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(out.listener.right.z, -1.0f, 1e-3f);

    car->SetActive(false);  // the engine stops; its voice is no longer followed
    EXPECT_TRUE(out.voices.empty());
}

}  // namespace
