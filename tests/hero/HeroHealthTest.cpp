/*
 * Checks the damage meter, which rises from 0 as foes attack and is full at 50. Foes are put
 * inside or outside their reach and the rise of lifecount is measured over a fixed number of
 * steps, or the meter is set directly and the simulation stepped to see the icons, the controls,
 * the failure dialog and the hero's death follow. The time scale is global, so tests that change
 * it for their own purposes set it back to 1.
 */
#include "support/JoystickLevel.h"

using namespace hero_testing;

namespace {

// Foes that attack from within their reach of 1.2.
constexpr glm::vec3 kInReach{0, 0, 1.0f};
// Beside the first foe and still in reach: the distance is the root of 0.25 + 0.81, about 1.03.
constexpr glm::vec3 kInReach2{0.5f, 0, 0.9f};

TEST(HeroDamage, AttackersInReachAddTheirRatesPerSecond) {
    struct Case {
        int scene;
        std::vector<const char*> attackers;
        float perSecond;
    };
    // In scene 16 an enemy adds 0.5 and a policeman 1 per second; in scene 8 an enemy adds 1.
    // Rates add up, so an enemy and a policeman in scene 8 give 2.
    const Case cases[] = {
        {16, {"Enemy", "Enemy"}, 1.0f},
        {16, {"PoliceMan"}, 1.0f},
        {16, {"Enemy"}, 0.5f},
        {8, {"Enemy"}, 1.0f},
        {8, {"Enemy", "PoliceMan"}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        JoystickLevel level;
        level.Play(c.scene);
        const glm::vec3 at[] = {kInReach, kInReach2};
        for (std::size_t i = 0; i < c.attackers.size(); ++i) level.NewFoe(c.attackers[i], at[i], true);
        level.sim.Step(3);  // the attackers reach their "Attack" state
        // Read after the attacks have started, so the run-up is left out and the next 60 steps,
        // one second, show the full rate.
        const float before = level.health().lifecount;
        EXPECT_GT(before, 0.0f);
        level.sim.Step(60);
        EXPECT_NEAR(level.health().lifecount - before, c.perSecond, 0.001f);
        EXPECT_TRUE(level.heroAnimator().GetBool("isReact"));
    }
}

TEST(HeroDamage, AnAttackerJustOutsideItsStoppingDistanceDoesNoHarm) {
    JoystickLevel level;
    level.Play(16);
    GameObject& foe = level.NewFoe("Enemy", {0, 0, 1.21f});
    foe.GetComponent<Animator>()->Play("Attack");
    level.sim.Step(30);
    // The foe must still be attacking at the end, so that the untouched meter is down to the
    // distance of 1.21 and not to an idle foe.
    EXPECT_EQ(foe.GetComponent<Animator>()->currentStateName(), "Attack");
    EXPECT_EQ(level.health().lifecount, 0.0f);
}

TEST(HeroDamage, NothingRisesWhileTheTimeScaleIsZero) {
    JoystickLevel level;
    level.Play(16);
    level.NewFoe("PoliceMan", kInReach, true);
    level.sim.Step(3);
    Time::SetTimeScale(0);
    const float before = level.health().lifecount;
    level.sim.Step(60);
    EXPECT_EQ(level.health().lifecount, before);
    // The scale would otherwise stay at zero for whatever runs next.
    Time::SetTimeScale(1);
}

TEST(HeroHealth, IconsTakeTheSpentLookAtTheirThresholds) {
    struct Case {
        float meter;
        int spent;
        bool controlsKept;
    };
    // Pairs such as 4.99 and 5 show that a threshold counts as soon as it is reached. At 50 the
    // seventh icon is spent and the controls go too.
    const Case cases[] = {{4.99f, 0, true}, {5, 1, true}, {9.99f, 1, true}, {10, 2, true}, {17, 3, true},
                          {25, 4, true},    {32, 5, true}, {38, 6, true},   {49.99f, 6, true}, {50, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meter);
        JoystickLevel level;
        level.Play(16);
        level.health().lifecount = c.meter;
        level.sim.Step();
        herohealth& h = level.health();
        const Ref<GameObject> icons[] = {h.life1, h.life2, h.life3, h.life4, h.life5, h.life6, h.life7};
        // Icons are spent from life1 upwards: a meter of 17 gives three, so indices 0 to 2 must be
        // spent and 3 to 6 must not.
        for (int i = 0; i < 7; ++i) EXPECT_EQ(level.HasMaterial(icons[i], "Spent"), i < c.spent) << "icon " << i + 1;
        EXPECT_EQ(h.buttons->activeSelf(), c.controlsKept);
        EXPECT_EQ(h.joystick->activeSelf(), c.controlsKept);
        EXPECT_EQ(herohealth::lifeEnd, !c.controlsKept);
    }
}

TEST(HeroHealth, AFullMeterOpensTheFailureDialog3_01SecondsLaterOnce) {
    JoystickLevel level;
    level.Play(16);
    level.health().lifecount = 50;
    const double f = level.sim.frameTime();
    const double seconds = level.RunUntil([&] { return level.failedShown(); });
    EXPECT_GE(seconds, 3.01 - f);
    EXPECT_LE(seconds, 3.01 + 3 * f);
    EXPECT_FALSE(level.dialogs().pause->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The dialog is closed and time restarted by hand while the meter is left alone. Four more
    // seconds exceed the delay of 3.01, so a second opening would show.
    level.dialogs().failed->SetActive(false);
    Time::SetTimeScale(1);
    level.sim.Advance(4);
    EXPECT_FALSE(level.failedShown());
}

TEST(HeroDeath, OnceTheMeterIsFullAnyAttackingFoeKillsTheHeroEvenOutOfReach) {
    JoystickLevel level;
    level.Play(16);
    GameObject& far = level.NewFoe("Enemy", {0, 0, 10});
    level.health().lifecount = 50;
    // A full meter alone does not kill: the foe is idle, so the hero keeps the "Player" tag.
    level.sim.Step(2);
    EXPECT_TRUE(level.hero().CompareTag("Player"));  // nobody attacks yet
    far.GetComponent<Animator>()->Play("Attack");
    level.sim.Step();
    EXPECT_TRUE(level.controller().gameObject().CompareTag("playerdead"));
    EXPECT_TRUE(level.heroAnimator().GetBool("isDead"));
    EXPECT_FALSE(level.controller().GetComponent<CapsuleCollider>()->enabled());
    EXPECT_FALSE(level.controller().GetComponent<CharacterController>()->enabled());
    EXPECT_EQ(far.GetComponent<Animator>()->currentStateName(), "Idle");
    // The step before sets the isDead flag; the animator is expected in "Death" one step later.
    level.sim.Step();
    EXPECT_EQ(level.heroState(), "Death");
}

}  // namespace

namespace {

TEST(HeroDamage, OutsideTheStoryLevelsThePoliceAreNeitherListedNorHarmful) {
    JoystickLevel level;
    level.sim.AddScene(30, "Stray", SceneFromFile(kJoystickLevel));
    level.sim.LoadScene(30);  // "play" starts nothing here: the hero is shown by hand
    // Play is not called in this test, so the level's hero has to be set here before the helpers
    // are used.
    level.hero_ = &level.Get("Player");
    level.hero_->SetActive(true);
    level.sim.Step();
    level.NewFoe("PoliceMan", kInReach, true);
    level.sim.Step(30);
    // The policeman stands in reach and attacks, yet the list stays empty and the meter stays at
    // zero.
    EXPECT_TRUE(level.controller().policemen.empty());
    EXPECT_EQ(level.health().lifecount, 0.0f);
}

}  // namespace
