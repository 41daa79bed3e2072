/*
 * Checks how the joystick drives the hero's animation state and what holds it back. Each test
 * plays a scene, sets the stick's axis, lets some frames pass and reads the name of the hero's
 * current state. Fight buttons raise the static aniControl, which keeps the stick from changing
 * the animation until about a second after the latest press. Goal and death flags override the
 * stick as well.
 */
#include "JoystickLevel.h"

using namespace hero_testing;

namespace {

struct StickCase {
    glm::vec2 axis;
    const char* state;  // the hero's state after the push
    bool footsteps;
};

TEST(JoystickEvent, VerticalAxisChoosesRunFromHalfAWayAndWalkBelowSidewaysChangesNothing) {
    // Only the size of the vertical part counts. 0.5 and -0.5 both run, 0.49 walks, and a full
    // push sideways stays idle because its vertical part is 0.
    const StickCase cases[] = {
        {{0, 0.5f}, "Run", true},
        {{0, -0.5f}, "Run", true},
        {{0, 0.49f}, "Walk", true},
        {{0.3f, -0.2f}, "Walk", true},
        {{1, 0}, "Idle", false},
    };
    for (const StickCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "axis " << c.axis.x << ", " << c.axis.y);
        JoystickLevel level;
        level.Play(16);
        level.Stick(c.axis);
        level.sim.Step(3);
        EXPECT_EQ(level.heroState(), c.state);
        EXPECT_EQ(level.controller().gameObject().transform().Find("Footsteps")->gameObject().activeSelf(), c.footsteps);
        level.Stick({0, 0});
        level.sim.Step(2);
        EXPECT_EQ(level.heroState(), "Idle");  // the move-end event
    }
}

TEST(JoystickEvent, AFightButtonLocksTheJoysticksAnimationsForAboutOneSecond) {
    JoystickLevel level;
    level.Play(16);
    level.Press("kickBtn");
    EXPECT_TRUE(HeroController::aniControl);
    level.Stick({0, 1});
    // The two advances bracket the second: still locked at 0.9 s, free at 1.1 s. The stick is held
    // throughout, so one more frame is enough to start the run.
    level.sim.Advance(0.9);
    EXPECT_NE(level.heroState(), "Run");
    EXPECT_NE(level.heroState(), "Walk");
    EXPECT_TRUE(HeroController::aniControl);
    level.sim.Advance(0.2);
    EXPECT_FALSE(HeroController::aniControl);
    level.sim.Step();
    EXPECT_EQ(level.heroState(), "Run");
}

// Each press locks for a second of its own: a press 1.5 s after the first (past its lock) and a
// press during a lock (which starts the second anew).
TEST(JoystickEvent, EveryFightButtonPressLocksForAboutOneSecondAfterIt) {
    JoystickLevel level;
    level.Play(16);
    level.Press("kickBtn");
    level.sim.Advance(1.5);
    ASSERT_FALSE(HeroController::aniControl);
    // The second press comes 0.9 s into the first one's lock. Without a new start that lock would
    // end 0.1 s later, yet it must still hold 0.9 s after the second press.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press == 0 ? "after the lock" : "during the lock");
        level.Press("punchBtn");
        level.sim.Advance(0.9);
        EXPECT_TRUE(HeroController::aniControl);
        if (press == 0) continue;  // the second press comes 0.9 s into the first one's lock
        level.sim.Advance(0.2);
        EXPECT_FALSE(HeroController::aniControl);
    }
}

TEST(JoystickEvent, OtherJoysticksAreIgnored) {
    JoystickLevel level;
    level.Play(16);
    // The handler goes by the joystick's object name, so renaming it makes a full push count for
    // nothing.
    GameObject::Find("controllers/joyStick/Move_Turn_Joystick")->SetName("Camera_Joystick");
    level.Stick({0, 1});
    level.sim.Step(3);
    EXPECT_EQ(level.heroState(), "Idle");
}

TEST(JoystickEvent, HoldsIdleOnceTheGoalIsTakenAndDeathOnceLifeEnds) {
    struct Hold {
        int scene;
        bool* flag;
        const char* state;
    };
    // Picked cash holds the hero in scenes 9 and 17 but not in 20, where the same push still makes
    // him run.
    const Hold holds[] = {{3, &HeroController::isRodpicked, "Idle"},   {12, &HeroController::isRodpicked, "Idle"},
                          {9, &HeroController::isCashPicked, "Idle"},  {17, &HeroController::isCashPicked, "Idle"},
                          {20, &HeroController::isCashPicked, "Run"},  {20, &herohealth::lifeEnd, "Death"}};
    for (const Hold& h : holds) {
        SCOPED_TRACE(h.scene);
        JoystickLevel level;
        level.Play(h.scene);
        *h.flag = true;
        level.Stick({0, 1});
        level.sim.Step(3);
        EXPECT_EQ(level.heroState(), h.state);
        *h.flag = false;
    }
}

}  // namespace
