/*
 * Drives an animator's state machine through flags, direct Play calls and states that run out. The
 * fixture builds a figure whose Animator uses a shared controller, and the tests alternate between
 * changing the animator and stepping the simulation. Flags take effect at the next step, while
 * Play changes the state at once. The remaining tests cover unknown names, an animator without a
 * controller, and a controller replaced while an animator is using it.
 */
#include <gtest/gtest.h>

#include "Figure.h"
#include "engine/animation/Animator.h"
#include "support/Recorder.h"

using namespace engine;
using namespace animation_test;
using testing_support::LoadOneScene;

namespace {

const AnimationController& MakeHeroController() {
    AnimationController c;
    c.name = "test-hero";
    c.states = {
        State("Idle", 2.0f, true), State("Run", 0.8f, true), State("Punch 1", 0.5f, false, "Action"),
        State("Death", 1.0f, false), State("Rest", 0.5f, false),
    };
    // The punch's way back has no conditions and sets onEnd, so it is taken when the state has
    // played out. No transition names Death or Rest as its source, which lets those two hold at
    // their end.
    c.transitions = {
        Transition("", "Death", {{"isDead", true}}),
        Transition("Idle", "Run", {{"isRun", true}}),
        Transition("Run", "Idle", {{"isRun", false}}),
        Transition("Punch 1", "Idle", {}, true),
    };
    c.flags = {"isRun", "isDead"};
    c.defaultState = "Idle";
    return AssetLibrary::Get().Add(std::move(c));
}

// Added once and shared by the fixtures.
const AnimationController& HeroController() {
    static const AnimationController& c = MakeHeroController();
    return c;
}

struct AnimatorFixture : ::testing::Test {
    Simulation sim;
    Ref<Animator> animator;
    void SetUp() override {
        LoadOneScene(sim, [this](Scene& s) {
            animator = &MakeFigure(s, "Hero").AddComponent<Animator>();
            animator->controller = &HeroController();
        });
    }
    std::string state() { return animator->currentStateName(); }
};

TEST_F(AnimatorFixture, FlagsChangeTheStateInTheFrameTheyAreSet) {
    EXPECT_EQ(state(), "Idle");
    animator->SetBool("isRun", true);
    EXPECT_TRUE(animator->GetBool("isRun"));
    EXPECT_EQ(state(), "Idle") << "transitions are taken at the engine's animation step";
    sim.Step();
    EXPECT_EQ(state(), "Run");
    animator->SetBool("isRun", false);
    sim.Step();
    EXPECT_EQ(state(), "Idle");

    // From any state, and not taken again into itself: the death runs to its end and holds.
    animator->SetBool("isDead", true);
    sim.Step();
    EXPECT_EQ(state(), "Death");
    // Seventy frames run past the 60 of the one-second state while isDead stays true. Had the
    // transition been taken again into Death, the normalized time would have started over instead
    // of resting at 1.
    sim.Step(70);
    EXPECT_EQ(state(), "Death");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimatorFixture, PlayEntersAStateByNameWithItsTagAndItsEndLeadsBack) {
    animator->Play("Punch 1");
    // No step lies between Play and this read, so the new state and its tag are visible
    // immediately.
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Punch 1"));
    EXPECT_TRUE(info.IsTag("Action"));
    EXPECT_EQ(animator->currentStateTag(), "Action");

    sim.Step(29);  // 0.5 s is 30 frames
    EXPECT_EQ(state(), "Punch 1");
    animator->Play("Punch 1");  // a second press starts it over
    // In total 58 frames have passed since the first Play, well beyond the state's 30. It is still
    // the punch because the second Play reset its time, and the step after this is the 30th since
    // then.
    sim.Step(29);
    EXPECT_EQ(state(), "Punch 1");
    sim.Step();
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(animator->currentStateTag(), "");

    // A non-looping state without a way out holds at its end.
    animator->Play("Rest");
    // Rest lasts 30 frames, so this runs for twice its length.
    sim.Step(60);
    EXPECT_EQ(state(), "Rest");
}

TEST_F(AnimatorFixture, UnknownNamesAreLoggedOnceAndIgnored) {
    for (int i = 0; i < 3; ++i) {
        animator->Play("Fly");
        animator->SetBool("isFlying", true);
        EXPECT_FALSE(animator->GetBool("isFlying"));
        // This controller has no layer 1, so the info returned matches no state name.
        EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(1).IsName("Idle"));
    }
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(sim.log().Count("Animator on \"Hero\": no state \"Fly\""), 1u);
    EXPECT_EQ(sim.log().Count("Animator on \"Hero\": no flag \"isFlying\""), 1u);
    EXPECT_EQ(sim.log().Count("Animator on \"Hero\": no layer \"1\""), 1u);
}

TEST(AnimatorWithoutController, ReadsEmptyAndLogsOnce) {
    Simulation sim;
    Ref<Animator> a;
    LoadOneScene(sim, [&](Scene& s) { a = &s.CreateObject("Guard").AddComponent<Animator>(); });
    a->Play("Idle");
    a->Play("Idle");
    sim.Step();
    EXPECT_EQ(a->currentStateName(), "");
    EXPECT_FALSE(a->GetCurrentAnimatorStateInfo().IsTag(""));
    EXPECT_EQ(sim.log().Count("no state \"Idle\" (no controller)"), 1u);
}

// Swaps in a smaller controller under the same name while an animator stands in the third of three
// states, an index that the one-state replacement lacks.
TEST(Animator, AControllerAddedAgainUnderItsNameRestartsAnimatorsOnTheNewStates) {
    AnimationController first;
    first.name = "test-reloaded";
    first.states = {State("Idle", 1.0f, true), State("Walk", 1.0f, true), State("Run", 1.0f, true)};
    first.defaultState = "Run";  // the last state: an index the smaller controller has not
    Simulation sim;
    Ref<Animator> animator;
    LoadOneScene(sim, [&](Scene& s) {
        animator = &MakeFigure(s, "Hero").AddComponent<Animator>();
        animator->controller = &AssetLibrary::Get().Add(first);
    });
    sim.Step();
    ASSERT_EQ(animator->currentStateName(), "Run");

    AnimationController second;
    second.name = "test-reloaded";
    second.states = {State("Rest", 1.0f, true)};
    const AnimationController& replaced = AssetLibrary::Get().Add(second);
    // The library keeps the address when it replaces a controller by name, so the pointer held by
    // the animator stays valid and now sees the new states.
    EXPECT_EQ(&replaced, animator->controller.get());
    sim.Step(2);
    EXPECT_EQ(animator->currentStateName(), "Rest");
}

}  // namespace
