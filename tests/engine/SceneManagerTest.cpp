/*
 * Drives scene loading frame by frame and checks it through the active scene, the simulation's log
 * and the callback events written by Recorder components. A load request changes nothing until the
 * next Step, which builds the requested scene and then swaps it in. Tests clear the shared event
 * list first, so that it holds only the callbacks of the load being checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;

namespace {

struct SceneFixture : ::testing::Test {
    Simulation sim;
    void SetUp() override {
        // A builder runs when its scene is loaded, so it keeps its own copy of i.
        for (int i : {0, 2, 3})
            sim.AddScene(i, "Scene" + std::to_string(i),
                         [i](Scene& s) { s.CreateObject("In" + std::to_string(i)).AddComponent<Recorder>(); });
        sim.LoadScene(0);
    }
};

TEST_F(SceneFixture, LoadsHappenNextFrameTheLastRequestWinsAndEveryRequestIsLogged) {
    Events().clear();
    SceneManager::LoadScene(2);
    SceneManager::LoadScene("Scene3");
    // Both requests are still pending, so scene 0 remains active.
    EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
    sim.Step();
    EXPECT_EQ(SceneManager::activeSceneIndex(), 3);
    EXPECT_EQ(SceneManager::activeSceneName(), "Scene3");
    EXPECT_TRUE(sim.log().Contains("LoadScene(2) \"Scene2\""));
    EXPECT_TRUE(sim.log().Contains("LoadScene(3) \"Scene3\""));
    // The old scene went with its callbacks; scene 2 was never built.
    EXPECT_THAT(Events(), ::testing::IsSupersetOf({"In0.OnDisable", "In0.OnDestroy", "In3.Awake", "In3.Start"}));
    EXPECT_TRUE(EventsEnding("In2.Awake").empty());
    EXPECT_FALSE(GameObject::Find("In0"));
}

// The new scene is built before the old one goes, yet every object of the old scene is gone before
// the first of the new wakes; a builder that throws leaves the old scene playing.
TEST_F(SceneFixture, TheOldSceneGoesBeforeTheNewWakesAndARefusedBuildKeepsIt) {
    sim.AddScene(5, "Broken", [](Scene& s) {
        s.CreateObject("Half").AddComponent<Recorder>();
        // Thrown after "Half" was created, so there is a partly built scene to discard.
        throw std::runtime_error("no floor");
    });
    Events().clear();
    SceneManager::LoadScene(5);
    sim.Step();
    EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
    EXPECT_TRUE(sim.log().Contains("Scene \"Broken\" failed to build: no floor"));
    EXPECT_TRUE(GameObject::Find("In0"));
    EXPECT_FALSE(GameObject::Find("Half"));

    Events().clear();
    SceneManager::LoadScene(2);
    sim.Step();
    // Stops the test before begin() + 4 could pass the end of the list.
    ASSERT_GE(Events().size(), 4u);
    EXPECT_THAT(std::vector(Events().begin(), Events().begin() + 4),
                ::testing::ElementsAre("In0.OnDisable", "In0.OnDestroy", "In2.Awake", "In2.OnEnable"));
    EXPECT_TRUE(EventsEnding("Half.OnDestroy").empty());
}

TEST_F(SceneFixture, AnUnknownSceneIsLoggedAndTheCurrentOneStays) {
    SceneManager::LoadScene(17);
    SceneManager::LoadScene("Nowhere");
    sim.Step();
    EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
    EXPECT_TRUE(sim.log().Contains("LoadScene(17): no scene with that index"));
    EXPECT_TRUE(sim.log().Contains("LoadScene(\"Nowhere\"): no scene with that name"));
}

TEST_F(SceneFixture, TimeScaleAndListenerVolumeOutliveALoadWhileSceneTimeStartsAgain) {
    // Moves scene time to one second, so the zero below can only come from the load.
    sim.Step(60);
    Time::SetTimeScale(0.5f);
    sim.engine().SetListenerVolume(0);
    SceneManager::LoadScene(2);
    sim.Step();
    EXPECT_EQ(Time::time(), 0.0);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(sim.engine().listenerVolume(), 0.0f);
    sim.Step(60);
    // 60 frames of 1/60 s at half speed make 0.5 s.
    EXPECT_DOUBLE_EQ(Time::time(), 0.5);
}

}  // namespace
