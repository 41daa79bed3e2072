#include "support/JoystickLevel.h"

#include <glm/geometric.hpp>

#include "engine/render/Renderer.h"

using namespace hero_testing;

namespace {

// However the fist, the other limbs and the body touch the cellmate during one punch, and whether
// the hero walks into him or stands, one press lands one blow; out of reach it lands none.
TEST(HeroOneBlowPerStrike, APunchLandsOnceOnTheCellmateStandingOrWalkingIntoHim) {
    struct Case {
        float ahead;
        bool walking;
        int blows;
    } cases[] = {{0.9f, false, 1}, {1.2f, false, 1}, {1.5f, false, 1}, {1.8f, false, 0},
                 {0.9f, true, 1},  {1.2f, true, 1},  {1.5f, true, 1},  {1.8f, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ahead) + (c.walking ? " walking" : " standing"));
        JoystickLevel level;
        level.Play(3);
        level.PlaceFoe("Cellmate", {0, 0, c.ahead});
        if (c.walking) level.Stick({0, 1});
        level.sim.Step(3);
        level.Press("punchBtn");
        level.FinishMove();
        level.Stick({0, 0});
        EXPECT_EQ(HeroController::lifeenemylevel4, 3 - c.blows);
    }
}

// A punch turns the hero to a foe in reach beside or behind him, and lands; with one ahead and a
// nearer one behind, it goes to the one ahead.
TEST(HeroOneBlowPerStrike, APunchTurnsToAFoeInReachInAnyDirectionAheadFirst) {
    struct Case {
        float degrees, metres;  // to the hero's right of straight ahead
    } cases[] = {{60, 1.1f}, {180, 1.0f}, {-120, 1.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.degrees) + " degrees, " + std::to_string(c.metres) + " m");
        JoystickLevel level;
        level.Play(3);
        const float a = glm::radians(c.degrees);
        level.PlaceFoe("Cellmate", {std::sin(a) * c.metres, 0, std::cos(a) * c.metres});
        level.Press("punchBtn");
        level.FinishMove();
        EXPECT_EQ(HeroController::lifeenemylevel4, 2);
    }
    JoystickLevel level;
    level.Play(3);
    GameObject& ahead = level.NewFoe("Enemy", {0, 0, 1.1f});
    GameObject& behind = level.NewFoe("Enemy", {0, 0, -0.8f});
    level.Press("punchBtn");
    level.FinishMove();
    EXPECT_EQ(ahead.GetComponent<EnemyController>()->enemylifecount, 2);
    EXPECT_EQ(behind.GetComponent<EnemyController>()->enemylifecount, 3);
}

// In a crowd a move lands on one body: punches at a guard standing by the cellmate count on the
// guard alone, so the cellmate's three blows are never used up by blows aimed elsewhere.
TEST(HeroOneBlowPerStrike, PunchesAtAGuardBesideTheCellmateSpareTheCellmate) {
    for (const char* move : {"punchBtn", "punchBtn2", "kickBtn", "kickBtn2"}) {
        SCOPED_TRACE(move);
        JoystickLevel level;
        level.Play(3);
        level.PlaceFoe("Cellmate", {0.45f, 0, 0.8f});
        GameObject& guard = level.PlaceFoe("Police 1", {-0.3f, 0, 1.0f});
        for (int i = 0; i < 3; ++i) {
            level.Press(move);
            level.FinishMove();
        }
        EXPECT_EQ(HeroController::lifeenemylevel4, 3);
        EXPECT_FALSE(guard.activeInHierarchy() && guard.GetComponent<EnemyController>()->enemylifecount == 3);
    }
}

// Quick presses on the cellmate count one blow until he has got over it (a second), so the
// warning after his second blow can be seen before a third lands.
TEST(HeroOneBlowPerStrike, QuickPressesCountOnceOnTheReelingCellmate) {
    JoystickLevel level;
    level.Play(3);
    level.PlaceFoe("Cellmate", {0, 0, 1.2f});
    for (int i = 0; i < 3; ++i) {
        level.Press(i % 2 ? "punchBtn2" : "punchBtn");
        level.sim.Step(15);
    }
    EXPECT_EQ(HeroController::lifeenemylevel4, 2);
    level.RunFor(1.0);
    level.Press("punchBtn");
    level.FinishMove();
    EXPECT_EQ(HeroController::lifeenemylevel4, 1);
}

// Once the cellmate has been struck, a punch goes to a guard near him even when only the
// cellmate stands in reach: the hero turns to the guard and the cellmate is spared.
TEST(HeroOneBlowPerStrike, AfterTheFirstBlowAGuardNearbyIsAimedAtBeforeTheCellmate) {
    JoystickLevel level;
    level.Play(3);
    HeroController::isRoommateHit = true;
    level.PlaceFoe("Cellmate", {0, 0, 1.0f});
    GameObject& guard = *GameObject::Find("Police 1");
    const float reach = guard.GetComponent<NavMeshAgent>()->stoppingDistance;
    level.PlaceFoe("Police 1", {1.5f * reach, 0, 0.3f});
    level.Press("punchBtn");
    level.FinishMove();
    EXPECT_EQ(HeroController::lifeenemylevel4, 3);
    const glm::vec3 toGuard = guard.transform().position() - level.hero().transform().position();
    EXPECT_GT(glm::dot(level.hero().transform().forward(), glm::normalize(glm::vec3(toGuard.x, 0, toGuard.z))), 0.9f);
}

// A pause (which hides the hero and ends his sequences) while the cellmate reels, or in the middle
// of a punch: play goes on as it was, the cellmate stands again and the joystick leads the hero.
TEST(HeroOneBlowPerStrike, APauseDuringAPunchOrTheCellmatesReelChangesNothing) {
    JoystickLevel level;
    level.Play(3);
    GameObject& cellmate = level.PlaceFoe("Cellmate", {0, 0, 1.2f});
    level.Press("punchBtn");
    ASSERT_GE(level.RunUntil([] { return HeroController::lifeenemylevel4 < 3; }, 1), 0);
    level.dialogs().Dia_Paused(true);
    level.sim.Step(10);
    level.dialogs().Btn_Resume();
    level.RunFor(1.5);
    Animator& a = *cellmate.GetComponent<Animator>();
    EXPECT_FALSE(a.GetBool("isReact"));
    EXPECT_TRUE(a.GetBool("isIdle"));
    EXPECT_FALSE(HeroController::aniControl);
    EXPECT_NE(level.heroAnimator().currentStateTag(), "Action");
    EXPECT_TRUE(level.controller().btns->activeInHierarchy());
}

}  // namespace

namespace {

float FlashOf(GameObject& figure) { return figure.transform().GetChild(0)->GetChild(0)->gameObject().GetComponent<Renderer>()->flash; }

// A blow lights the struck figure up at once and the light is gone a moment later; a punch into
// the air lights nobody.
TEST(HeroHitFlash, ABlowFlashesTheStruckFoeAndTheFlashFades) {
    JoystickLevel level;
    level.Play(16);
    GameObject& foe = level.NewFoe("Enemy", {0, 0, 1.2f}, false, 5);
    GameObject& far = level.NewFoe("Enemy", {6, 0, 6}, false, 5);
    level.Press("punchBtn");
    for (int i = 0; i < 60 && foe.GetComponent<EnemyController>()->enemylifecount == 5; ++i) level.sim.Step();
    ASSERT_EQ(foe.GetComponent<EnemyController>()->enemylifecount, 4);
    EXPECT_GT(FlashOf(foe), 0.8f);
    EXPECT_EQ(level.sounds().Count("hit"), 1u);
    level.sim.Advance(0.5);
    EXPECT_EQ(FlashOf(foe), 0.0f);
    EXPECT_EQ(FlashOf(far), 0.0f);
}

}  // namespace
