/*
 * Checks what Instantiate carries over from a template or a live object. A helper builds a
 * two-object template whose recorder refers both inside and outside its own tree; the tests copy
 * it and compare fields, references, lifecycle events and tag look-ups. References into the tree
 * must lead to the copy's own objects, while outside ones keep their target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;
using ::testing::ElementsAre;

namespace {

// A template "Enemy" with a child "Body"; its recorder points at its own child, at itself and at an
// object outside the tree.
GameObject& MakeEnemyTemplate(Engine& engine, GameObject* outside) {
    GameObject& root = engine.templates().Create("Enemy");
    root.SetTag("Enemy");
    root.SetLayer(3);
    GameObject& body = engine.templates().CreateChild(root, "Body");
    body.transform().SetLocalPosition({0, 1, 0});
    auto& rootRecorder = root.AddComponent<Recorder>();
    auto& bodyRecorder = body.AddComponent<Recorder>();
    // Switched off so the tests can see that the flag is copied; it is also why no Body.OnEnable
    // is expected.
    bodyRecorder.SetEnabled(false);
    rootRecorder.value = 42;
    rootRecorder.other = &body;
    rootRecorder.peer = &bodyRecorder;
    rootRecorder.others = {&root, outside};
    return root;
}

TEST(Instantiate, CopiesTheTreeWithItsFieldsAndPointsInternalReferencesAtTheCopy) {
    Simulation sim;
    Ref<GameObject> outside;
    LoadOneScene(sim, [&](Scene& s) { outside = &s.CreateObject("Outside"); });
    GameObject& original = MakeEnemyTemplate(sim.engine(), outside.get());

    Ref<GameObject> copy = Instantiate(original, {5, 0, 0}, EulerToQuat({0, 90, 0}));
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_EQ(copy->name(), "Enemy");
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), 3);
    ASSERT_EQ(copy->transform().childCount(), 1);
    GameObject& body = copy->transform().GetChild(0)->gameObject();
    // The body sits at (0, 1, 0) under the root. Turning 90 degrees about y leaves that offset
    // unchanged, so it ends at (5, 1, 0).
    EXPECT_NEAR(body.transform().position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(body.transform().position().y, 1.0f, 1e-5f);

    Recorder& r = *copy->GetComponent<Recorder>();
    EXPECT_EQ(r.value, 42);
    EXPECT_EQ(r.other.get(), &body);
    EXPECT_EQ(r.peer.get(), body.GetComponent<Recorder>().get());
    EXPECT_THAT(r.others, ElementsAre(copy, outside));  // outside references stay as they were
    EXPECT_FALSE(body.GetComponent<Recorder>()->enabled());
    // The copy is awake on return; the template never is.
    EXPECT_THAT(Events(), ElementsAre("Enemy.Awake", "Body.Awake", "Enemy.OnEnable"));
    // The template has the same tag but isn't part of the scene, so only the copy is found.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
}

TEST(Instantiate, CopiesOfCopiesAreIndependent) {
    Simulation sim;
    LoadOneScene(sim, [](Scene&) {});
    GameObject& original = MakeEnemyTemplate(sim.engine(), nullptr);
    Ref<GameObject> first = Instantiate(original);
    first->GetComponent<Recorder>()->value = 7;
    Ref<GameObject> second = Instantiate(*first);
    // The copy takes the live object's current 7, not the template's 42.
    EXPECT_EQ(second->GetComponent<Recorder>()->value, 7);
    EXPECT_EQ(original.GetComponent<Recorder>()->value, 42);
    EXPECT_EQ(second->GetComponent<Recorder>()->other.get(), &second->transform().GetChild(0)->gameObject());
    Destroy(*first);
    // Destroy takes effect at the end of a frame, so one has to run before the tag is counted.
    sim.Step();
    EXPECT_TRUE(second);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
}

}  // namespace
