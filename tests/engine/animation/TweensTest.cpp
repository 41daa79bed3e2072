/*
 * Checks movement of objects over time along one axis or along a path of points. The fixture makes
 * an owner with a child popup, and a path object whose children are its points. The tests start
 * tweens and then step 60 frames per second, comparing positions with values worked out from the
 * easing, the elapsed frames and the path's length. Completion is observed through a counter on
 * the owner, raised when a tween calls a method by its name.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/animation/Tweens.h"
#include "support/Recorder.h"

using namespace engine;
using testing_support::LoadOneScene;

namespace {

class Popup : public Behaviour {
public:
    int disappeared = 0;
    void Disappear() {
        ++disappeared;
        gameObject().SetActive(false);
    }
    // Makes the method reachable under this string, which the tests give as onComplete. The two
    // names must stay the same.
    static void reflect(Reflection<Popup>& r) { r.method("Disappear", &Popup::Disappear); }
};

struct TweenFixture : ::testing::Test {
    Simulation sim;
    Ref<GameObject> owner, popup, path;
    void SetUp() override {
        LoadOneScene(sim, [this](Scene& s) {
            owner = &s.CreateObject("Score");
            owner->AddComponent<Popup>();
            popup = &s.CreateObject("HeadShotScore", &owner->transform());
            // The popup sits at local height 0 but world height 100, so a tween that mixed up the
            // two spaces would miss its target.
            owner->transform().SetPosition({0, 100, 0});  // local and world heights differ
            path = &s.CreateObject("camFollow");
            // The legs measure 10 and 30 units. Their unequal lengths show whether speed is even
            // along the path or merely even per leg.
            for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(10, 0, 0), glm::vec3(10, 0, 30)})
                s.CreateObject("point", &path->transform()).transform().SetPosition(p);
        });
    }
    float height() { return popup->transform().localPosition().y; }
    int completions() { return owner->GetComponent<Popup>()->disappeared; }
};

TEST_F(TweenFixture, RisesWithSineEaseInOutReachesTheHeightOnTimeAndCompletesOnce) {
    TweenDesc desc;
    desc.ease = Ease::SineInOut;
    desc.local = true;
    desc.onComplete = "Disappear";
    desc.onCompleteTarget = owner;
    ASSERT_TRUE(Tweens::MoveAxis(*popup, Axis::Y, 15.25125f, 2.0, desc));

    const float target = 15.25125f;
    // With cos(pi/4) about 0.707, roughly 14.6% of 15.25 is covered, a height near 2.23.
    sim.Step(30);  // a quarter of the time: sine in-out has covered (1 - cos(pi/4)) / 2
    EXPECT_NEAR(height(), target * (1 - std::cos(3.14159265f / 4)) / 2, 1e-3);
    sim.Step(30);
    EXPECT_NEAR(height(), target / 2, 1e-3);
    // This makes 119 of the 120 frames, so the tween must be unfinished and its callback not yet
    // called.
    sim.Step(59);
    EXPECT_LT(height(), target);
    EXPECT_EQ(completions(), 0);
    sim.Step();
    EXPECT_FLOAT_EQ(height(), target);
    EXPECT_EQ(completions(), 1);
    EXPECT_FALSE(owner->activeSelf());
    sim.Step(60);
    EXPECT_EQ(completions(), 1);
    EXPECT_FALSE(Tweens::IsMoving(*popup));
}

TEST_F(TweenFixture, ANewTweenOnTheSameAxisReplacesTheRunningOne) {
    TweenDesc completes;
    completes.onComplete = "Disappear";
    completes.onCompleteTarget = owner;
    Tweens::MoveAxis(*popup, Axis::Y, 110, 1.0, completes);  // world height 100 -> 110
    Tweens::MoveAxis(*popup, Axis::X, 4, 1.0);               // another axis runs alongside
    sim.Step(30);
    // The rise had completion settings and this tween has none, so the counter stays at zero
    // unless the replaced tween is wrongly completed.
    Tweens::MoveAxis(*popup, Axis::Y, 90, 1.0);  // replaces the rise from its height now, 105
    sim.Step(60);
    EXPECT_NEAR(popup->transform().position().y, 90, 1e-4);
    EXPECT_NEAR(popup->transform().position().x, 4, 1e-4);
    EXPECT_EQ(completions(), 0) << "a replaced tween is not completed";
}

TEST_F(TweenFixture, LoopsRestartOrSwingBackAndNeverComplete) {
    struct Case {
        Loop loop;
        float heightAfterOneAndAQuarter;
    };
    for (Case c : {Case{Loop::Restart, 2.5f}, Case{Loop::PingPong, 7.5f}}) {
        popup->transform().SetLocalPosition({0, 0, 0});
        TweenDesc d;
        d.local = true;
        d.loop = c.loop;
        d.onComplete = "Disappear";
        Tweens::MoveAxis(*popup, Axis::Y, 10, 1.0, d);
        // At 75 frames the tween is a quarter into its second round: a restart has climbed again
        // to 2.5, a swing has come back from 10 to 7.5.
        sim.Step(75);
        EXPECT_NEAR(height(), c.heightAfterOneAndAQuarter, 1e-3);
        EXPECT_TRUE(Tweens::IsMoving(*popup));
    }
    EXPECT_EQ(completions(), 0);
}

TEST_F(TweenFixture, FollowsANamedPathAtAnEvenSpeedLoopsAndHoldsAtTimeScaleZero) {
    GameObject& cam = *owner;  // 40 units of path over 4 s: 10 units a second
    ASSERT_TRUE(Tweens::MovePath(cam, "camFollow", 4.0, Loop::Restart));
    // No frame has run yet: MovePath itself puts the object on the first point, away from its
    // starting height of 100.
    EXPECT_NEAR(glm::distance(cam.transform().position(), glm::vec3(0, 0, 0)), 0, 1e-4);
    sim.Step(30);
    EXPECT_NEAR(glm::distance(cam.transform().position(), glm::vec3(5, 0, 0)), 0, 1e-3);
    sim.Step(90);
    // Two seconds cover 20 units: the 10 of the first leg and 10 of the second.
    EXPECT_NEAR(glm::distance(cam.transform().position(), glm::vec3(10, 0, 10)), 0, 1e-3);
    Time::SetTimeScale(0);
    sim.Step(30);
    EXPECT_NEAR(glm::distance(cam.transform().position(), glm::vec3(10, 0, 10)), 0, 1e-3);
    // The time scale is static state, so it must be restored for the following frames to move the
    // object.
    Time::SetTimeScale(1);
    // The 30 paused frames do not count. At 4.5 s the distance is 45 units, which is 5 into the
    // second round.
    sim.Step(150);  // 4.5 s: round again
    EXPECT_NEAR(glm::distance(cam.transform().position(), glm::vec3(5, 0, 0)), 0, 1e-3);

    EXPECT_FALSE(Tweens::MovePath(cam, "noSuchPath", 4.0));
    EXPECT_TRUE(sim.log().Contains("Tweens: no path \"noSuchPath\""));
}

}  // namespace

REGISTER_COMPONENT(Popup)
