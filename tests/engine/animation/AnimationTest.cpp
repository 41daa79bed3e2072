/*
 * Runs named clips on a small figure and checks their weights, timing and poses. The fixture
 * points an Animation at a shared controller and names its starting clip while the scene is being
 * built. The tests then start, fade or stop clips and advance the simulation by whole frames of
 * 1/60 s, so durations in seconds become exact frame counts. Weights and playing state are read
 * from the component, while poses are read from the transforms of the figure's parts.
 */
#include <gtest/gtest.h>

#include "Figure.h"
#include "engine/animation/Animation.h"
#include "support/Recorder.h"

using namespace engine;
using namespace animation_test;
using testing_support::LoadOneScene;

namespace {

// The local controller is moved into the library and ends with this function, so callers must use
// the returned reference.
const AnimationController& MakeClips() {
    AnimationController c;
    c.name = "test-clips";
    c.clips = {{"idle", 2.0f, true}, {"run", 0.8f, true}, {"punch", 1.0f, false}, {"death", 1.0f, false}, {"walk", 1.0f, true}};
    return AssetLibrary::Get().Add(std::move(c));
}

// Added once and shared by the fixtures.
const AnimationController& Clips() {
    // A function-local static is initialised on first use, so the clips are added once however
    // many tests run.
    static const AnimationController& c = MakeClips();
    return c;
}

struct ClipFixture : ::testing::Test {
    Simulation sim;
    Ref<GameObject> hero;
    Ref<Animation> anim;
    void SetUp() override {
        LoadOneScene(sim, [this](Scene& s) {
            hero = &MakeFigure(s, "Hero");
            anim = &hero->AddComponent<Animation>();
            anim->controller = &Clips();
            anim->clip = "idle";
        });
    }
    Transform& part(const char* name) { return Part(*hero, name); }
};

TEST_F(ClipFixture, TheDefaultClipPlaysAndPlayStopsTheOthers) {
    EXPECT_TRUE(anim->IsPlaying("idle"));
    EXPECT_TRUE(anim->Play("run"));
    EXPECT_TRUE(anim->IsPlaying("run"));
    EXPECT_FALSE(anim->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(anim->weight("run"), 1.0f);
    sim.Step(10);
    anim->Play("run");  // asked again: runs on
    // The time counts all ten frames since the first Play, which shows that the second call did
    // not rewind the clip.
    EXPECT_NEAR(anim->time("run"), 10 / 60.0, 1e-5);
}

TEST_F(ClipFixture, CrossFadeMovesTheWeightsOverTheFadeThenStopsTheOldClip) {
    anim->CrossFade("run");  // 0.3 s: 18 frames
    EXPECT_TRUE(anim->IsPlaying("run"));
    EXPECT_FLOAT_EQ(anim->weight("run"), 0.0f);
    sim.Step(9);
    // Nine of the 18 fade frames have passed, so both clips weigh one half and both still play.
    EXPECT_NEAR(anim->weight("run"), 0.5f, 1e-4);
    EXPECT_NEAR(anim->weight("idle"), 0.5f, 1e-4);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    sim.Step(9);
    EXPECT_FLOAT_EQ(anim->weight("run"), 1.0f);
    EXPECT_FALSE(anim->IsPlaying("idle"));

    anim->CrossFade("punch", 0.1f);
    // A fade of 0.1 s is 6 frames, after which the run has stopped and the punch is the one clip
    // left to stop.
    sim.Step(6);
    EXPECT_FALSE(anim->IsPlaying("run"));
    anim->Stop("punch");
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(ClipFixture, ClipSpeedChangesTheRemainingTime) {
    struct Case {
        float speed;
        int framesToEnd;
    };
    for (Case c : {Case{1.0f, 60}, Case{1.5f, 40}, Case{2.0f, 30}, Case{0.5f, 120}}) {
        SCOPED_TRACE(c.speed);
        anim->SetSpeed("punch", c.speed);
        anim->Play("punch");
        EXPECT_NEAR(anim->RemainingTime("punch"), 1.0f / c.speed, 1e-5);
        // Stopping one frame short pins the end to an exact frame: at speed 1.5 the one-second
        // punch takes 40 frames, so it still plays after 39.
        sim.Step(c.framesToEnd - 1);
        EXPECT_TRUE(anim->IsPlaying("punch"));
        sim.Step();
        EXPECT_FALSE(anim->IsPlaying("punch"));
    }
    // Changed half-way: the second half runs at the new speed.
    anim->SetSpeed("punch", 1.0f);
    anim->Play("punch");
    sim.Step(30);
    anim->SetSpeed("punch", 2.0f);
    // Half of the one-second clip is left, and at double speed that takes 0.25 s, or 15 frames.
    EXPECT_NEAR(anim->RemainingTime("punch"), 0.25f, 1e-5);
    sim.Step(14);
    EXPECT_TRUE(anim->IsPlaying("punch"));
    sim.Step();
    EXPECT_FALSE(anim->IsPlaying("punch"));
}

TEST_F(ClipFixture, AnUnknownClipIsLoggedOnceAndChangesNothing) {
    EXPECT_FALSE(anim->CrossFade("fly"));
    EXPECT_FALSE(anim->Play("fly"));
    anim->SetSpeed("fly", 2);
    EXPECT_FALSE(anim->IsPlaying("fly"));
    EXPECT_TRUE(anim->IsPlaying("idle"));
    // Several calls above named the missing clip, yet the message appears once.
    EXPECT_EQ(sim.log().Count("Animation on \"Hero\": no clip \"fly\""), 1u);
}

TEST_F(ClipFixture, PosesMoveTheFiguresParts) {
    const glm::vec3 armRest = part("RightArm").localPosition();
    anim->Play("punch");
    sim.Step(30);  // the middle of the punch: the arm is out in front
    EXPECT_GT(part("RightArm").localPosition().z, armRest.z + 0.4f);
    EXPECT_NEAR(part("LeftArm").localPosition().z, 0.0f, 0.05f);
    sim.Step(30);  // the end: back at rest
    EXPECT_NEAR(glm::distance(part("RightArm").localPosition(), armRest), 0.0f, 1e-3f);

    anim->Play("walk");
    sim.Step(15);  // a quarter step: the arms swing opposite ways
    EXPECT_GT(part("RightArm").localPosition().z * part("LeftArm").localPosition().z, -1.0f);
    // A negative product means that the two arms are on opposite sides of z = 0, whichever of them
    // leads.
    EXPECT_LT(part("RightArm").localPosition().z * part("LeftArm").localPosition().z, 0.0f);

    anim->Play("death");
    sim.Step(90);  // lies on the ground and stays there
    // A body lying down has its up axis level, so the dot product with world up is zero.
    EXPECT_NEAR(glm::dot(part("Body").up(), glm::vec3(0, 1, 0)), 0.0f, 1e-3f);
    EXPECT_LT(part("Head").position().y, -0.5f);
    EXPECT_FALSE(anim->isPlaying());
}

}  // namespace
