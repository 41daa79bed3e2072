#include "JoystickLevel.h"

using namespace hero_testing;

namespace {

struct StickCase {
    glm::vec2 axis;
    const char* state;  // the hero's state after the push
    bool footsteps;
};

TEST(JoystickEvent, VerticalAxisChoosesRunFromHalfAWayAndWalkBelowSidewaysChangesNothing) {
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
    level.sim.Advance(0.9);
    EXPECT_NE(level.heroState(), "Run");
    EXPECT_NE(level.heroState(), "Walk");
    EXPECT_TRUE(HeroController::aniControl);
    level.sim.Advance(0.2);
    EXPECT_FALSE(HeroController::aniControl);
    level.sim.Step();
    EXPECT_EQ(level.heroState(), "Run");
}

TEST(JoystickEvent, OtherJoysticksAreIgnored) {
    JoystickLevel level;
    level.Play(16);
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
