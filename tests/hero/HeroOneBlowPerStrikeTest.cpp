#include "support/JoystickLevel.h"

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
