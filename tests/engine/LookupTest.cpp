/*
 * Checks how objects and components are found by name, path, tag and type, and how messages travel
 * up the tree. The fixture builds one small scene for each test, with a parent, an active and an
 * inactive child, three enemies and a camera. Scene-wide look-ups skip inactive objects, while
 * those that start from a transform reach them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;

namespace {

struct LookupFixture : ::testing::Test {
    Simulation sim;
    void SetUp() override {
        LoadOneScene(sim, [](Scene& s) {
            GameObject& controllers = s.CreateObject("controllers");
            s.CreateObject("pause", &controllers.transform()).AddComponent<Recorder>();
            // Created before the enemies and tagged like them, so it is left out of tag results
            // while inactive and comes first once activated.
            GameObject& hidden = s.CreateObject("hidden", &controllers.transform());
            hidden.SetTag("Enemy");
            hidden.SetActive(false);
            for (int i = 0; i < 3; ++i) s.CreateObject("enemy" + std::to_string(i)).SetTag("Enemy");
            s.CreateObject("camera").SetTag("MainCamera");
        });
    }
    std::vector<std::string> EnemyNames() {
        std::vector<std::string> names;
        for (auto& e : GameObject::FindGameObjectsWithTag("Enemy")) names.push_back(e->name());
        return names;
    }
};

TEST_F(LookupFixture, TagLookUpsFindActiveObjectsInSceneOrderAndFollowTagChanges) {
    EXPECT_THAT(EnemyNames(), ::testing::ElementsAre("enemy0", "enemy1", "enemy2"));
    EXPECT_EQ(GameObject::FindWithTag("MainCamera")->name(), "camera");
    // Tags are changed on live objects, and the very next look-up must reflect it without a frame
    // in between.
    GameObject::Find("enemy1")->SetTag("Dead");
    EXPECT_THAT(EnemyNames(), ::testing::ElementsAre("enemy0", "enemy2"));
    GameObject::Find("camera")->SetTag("Enemy");
    EXPECT_THAT(EnemyNames(), ::testing::ElementsAre("enemy0", "enemy2", "camera"));
    EXPECT_FALSE(GameObject::FindWithTag("MainCamera"));
}

TEST_F(LookupFixture, PathsAndNamesFindActiveObjectsAndComponentLookUpsWalkTheTree) {
    Ref<GameObject> pause = GameObject::Find("controllers/pause");
    ASSERT_TRUE(pause);
    EXPECT_FALSE(GameObject::Find("controllers/hidden"));
    // A path reads from parent to child, so the reversed one finds nothing.
    EXPECT_FALSE(GameObject::Find("pause/controllers"));
    GameObject& controllers = *GameObject::Find("controllers");
    EXPECT_EQ(controllers.GetComponentInChildren<Recorder>().get(), pause->GetComponent<Recorder>().get());
    // The search begins at the object itself, so the result is pause's own transform and not that
    // of controllers.
    EXPECT_EQ(pause->GetComponentInParent<Transform>().get(), &pause->transform());
    // A component's own look-ups reach inactive children.
    EXPECT_EQ(controllers.transform().GetChild(1)->gameObject().name(), "hidden");
    EXPECT_TRUE(controllers.transform().Find("hidden"));
    EXPECT_EQ(sim.scene().FindObjectOfType<Recorder>().get(), pause->GetComponent<Recorder>().get());
}

TEST_F(LookupFixture, DestroyedObjectsLeaveTheTagIndex) {
    Destroy(*GameObject::Find("enemy0"));
    // The destroyed object leaves at the end of the frame, so the look-up needs this step first.
    sim.Step();
    EXPECT_THAT(EnemyNames(), ::testing::ElementsAre("enemy1", "enemy2"));
    GameObject::Find("controllers")->transform().GetChild(1)->gameObject().SetActive(true);
    // Scene order counts, not the order of activation: hidden was activated last but created
    // before the enemies.
    EXPECT_THAT(EnemyNames(), ::testing::ElementsAre("hidden", "enemy1", "enemy2"));
}

TEST_F(LookupFixture, MessagesGoUpTheParentChainToEveryComponentThatAnswers) {
    Recorder& parentRecorder = GameObject::Find("controllers")->AddComponent<Recorder>();
    parentRecorder.SetEnabled(false);  // switched-off components still get messages
    GameObject& pause = *GameObject::Find("controllers/pause");
    Events().clear();
    // Cleared so that the final check covers just the two messages below; one that nobody answers
    // must not log anything.
    sim.log().Clear();
    pause.SendMessageUpwards("Add", 5);
    pause.SendMessageUpwards("NobodyAnswers");
    // The sender's own components answer first, then those of its parent.
    EXPECT_THAT(Events(), ::testing::ElementsAre("pause.Add", "controllers.Add"));
    EXPECT_EQ(parentRecorder.value, 5);
    EXPECT_EQ(sim.log().lines().size(), 0u);
}

}  // namespace
