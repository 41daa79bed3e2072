/*
 * Puts foes at chosen distances from the hero in scene 16 and reads back what EnemyController made
 * of them: animator flags, path, body materials and the kill count. The controller acts in its own
 * frame update, so a test changes a distance or enemylifecount first and looks only after
 * stepping. KilledEnemyCount is static and shared by all foes, which is why the tests read it from
 * HeroController.
 */
#include "support/JoystickLevel.h"

#include "engine/animation/Animation.h"

using namespace hero_testing;

namespace {

TEST(EnemyController, ChasesWithin15AttacksAtItsStoppingDistanceAndIdlesBeyond) {
    struct Case {
        float distance;
        bool idle, run, attack;
    };
    // 14.99 and 15.05 lie on either side of the chase limit, and exactly one of the three flags
    // may be set in each case.
    const Case cases[] = {{14.99f, false, true, false}, {15.05f, true, false, false}, {1.2f, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        JoystickLevel level;
        level.Play(16);
        GameObject& foe = level.NewFoe("Enemy", {0, 0, c.distance});
        level.sim.Step();
        // Reach exactly the distance from the hero (the mesh lifts the foe a little).
        const float reach = glm::distance(foe.transform().position(), level.hero().transform().position());
        // Using the measured distance as the stopping distance puts the foe right on the limit, so
        // attacking must include equality.
        if (c.attack) foe.GetComponent<NavMeshAgent>()->stoppingDistance = reach;
        foe.GetComponent<EnemyController>()->SetEnabled(true);
        level.sim.Step(2);
        Animator& a = *foe.GetComponent<Animator>();
        EXPECT_EQ(a.GetBool("isIdle"), c.idle);
        EXPECT_EQ(a.GetBool("isRun"), c.run);
        EXPECT_EQ(a.GetBool("isAttack"), c.attack);
        // A path exists only while running: neither the idle foe nor the attacking one may keep
        // one.
        EXPECT_EQ(foe.GetComponent<NavMeshAgent>()->hasPath(), c.run);
        if (c.attack) {
            EXPECT_EQ(a.currentStateName(), "Attack");
        }
    }
}

TEST(EnemyController, ASpawnedEnemyFindsTheHeroAndRunsToHim) {
    JoystickLevel level;
    level.Play(16, true);
    level.sim.Advance(3.5);  // the second wave spawner's first enemy
    std::vector<Ref<GameObject>> guards = GameObject::FindGameObjectsWithTag("Enemy");
    ASSERT_GE(guards.size(), 2u);  // the cellmate and a spawned guard
    // The newest foe is taken to be last in the list. The test never assigns its player, so the
    // reference checked below was found by the guard itself.
    EnemyController& guard = *guards.back()->GetComponent<EnemyController>();
    EXPECT_TRUE(guard.player == &level.hero());
    EXPECT_GT(guard.edistance, 0.0f);
}

TEST(EnemyController, WoundsShowAt2And1AndDeathAt0LeavesACorpseAndCountsOnce) {
    JoystickLevel level;
    level.Play(16);
    GameObject& foe = level.NewFoe("Enemy", {0, 0, 10}, true, 3);
    EnemyController& enemy = *foe.GetComponent<EnemyController>();
    level.sim.Step(2);
    EXPECT_FALSE(level.HasMaterial(level.BodyPart(foe, 0), "Red"));
    // Each lost life reddens one more body part: 3 lives show none, 2 show part 0, 1 adds part 1,
    // and 0 is death.
    enemy.enemylifecount = 2;
    level.sim.Step();
    EXPECT_TRUE(level.HasMaterial(level.BodyPart(foe, 0), "Red"));
    EXPECT_FALSE(level.HasMaterial(level.BodyPart(foe, 1), "Red"));
    enemy.enemylifecount = 1;
    level.sim.Step();
    EXPECT_TRUE(level.HasMaterial(level.BodyPart(foe, 1), "Red"));
    EXPECT_FALSE(level.HasMaterial(level.BodyPart(foe, 2), "Red"));
    EXPECT_EQ(HeroController::KilledEnemyCount, 0);

    // The Ref turns empty when the object is destroyed, while the plain reference would dangle;
    // the name is copied now for the same reason.
    Ref<GameObject> gone = &foe;
    const std::string name = foe.name();
    enemy.enemylifecount = 0;
    level.sim.Step();
    EXPECT_FALSE(gone);
    EXPECT_EQ(HeroController::KilledEnemyCount, 1);
    Ref<GameObject> corpse = GameObject::Find(name + " corpse");  // lying in the fallen's clothes
    ASSERT_TRUE(corpse);
    EXPECT_TRUE(corpse->GetComponent<Animation>()->IsPlaying("death"));
    EXPECT_EQ(level.sim.log().Count("Enemy Life is 5Enemy Dead True"), 1u);
    EXPECT_TRUE(level.heroAnimator().GetBool("isIdle"));
    // Thirty more frames would expose a death that is counted again on each update.
    level.sim.Step(30);
    EXPECT_EQ(HeroController::KilledEnemyCount, 1);
    EXPECT_EQ(level.controller().KilledEnemies->text, "1");
}

TEST(EnemyController, ACounterStartingAtZeroDiesInItsFirstFrame) {
    // Zero and a negative count must both mean dead, so a test for equality with zero would not be
    // enough.
    for (int blows : {0, -2}) {
        JoystickLevel level;
        level.Play(16);
        Ref<GameObject> foe = &level.NewFoe("Enemy", {0, 0, 10}, true, blows);
        level.sim.Step();  // it comes alive
        level.sim.Step();
        EXPECT_FALSE(foe);
        EXPECT_EQ(HeroController::KilledEnemyCount, 1);
    }
}

TEST(EnemyController, ThreeBlowsFromTheHeroKillIt) {
    JoystickLevel level;
    level.Play(16);
    Ref<GameObject> foe = &level.NewFoe("Enemy", {0, 0, 1.2f}, false, 3);
    for (int blow = 0; blow < 3; ++blow) {
        level.Press("punchBtn");
        level.FinishMove();
    }
    // Three blows took the counter from 3 to 0, yet the foe remains because its controller is
    // still off. Death is carried out by the controller's update, which runs once it is enabled
    // below.
    ASSERT_TRUE(foe);
    EXPECT_EQ(foe->GetComponent<EnemyController>()->enemylifecount, 0);
    foe->GetComponent<EnemyController>()->SetEnabled(true);
    level.sim.Step(2);
    EXPECT_FALSE(foe);
    EXPECT_EQ(HeroController::KilledEnemyCount, 1);
}

}  // namespace
