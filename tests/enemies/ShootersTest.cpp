// Gunmen, the bullet launcher and its bullets, grenades and their launcher, and the score holder.
#include <gtest/gtest.h>

#include "core/SavedKeys.h"
#include "enemies/BulletHit.h"
#include "enemies/EnemybulletShooter.h"
#include "enemies/StillEnemy.h"
#include "enemies/cuberorate.h"
#include "enemies/gernatee.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ModalLayer.h"
#include "menus/excavatorselectionscript.h"
#include "HazardYard.h"

namespace {

using namespace engine;
using namespace game;
using hazard_testing::HazardYard;

struct Shooters : HazardYard {
    Shooters() {
        // Static flags left up by an earlier grenade test would survive the load, so they are
        // lowered first.
        gernatee::chunkstart = gernatee::geernadestart = false;
        Load("ShootersYard");
    }
    GameObject& gunman() { return object("Gunman"); }
    StillEnemy& still() { return *gunman().GetComponent<StillEnemy>(); }
};

struct GunmanCase {
    float distance;
    bool fires;
    bool notices;
};

// The gunman fires from its firing distance on; it notices the hero only strictly inside it.
TEST(StillEnemyTest, FiresFromExactlyItsDistanceAndNoticesOnlyInside) {
    // At exactly 8 it fires without noticing, at 7.5 it does both, and at 9 it does neither and
    // walks. The first row is the one that tells "at most" from "less than".
    for (const GunmanCase c : {GunmanCase{8.0f, true, false}, GunmanCase{7.5f, true, true}, GunmanCase{9.0f, false, false}}) {
        SCOPED_TRACE(c.distance);
        Shooters yard;
        yard.object("Ground").SetTag("Untagged");  // keep the gunman at the hero's height
        yard.gunman().transform().SetPosition({0, 0, c.distance});
        // Log and sounds are emptied after the load, so the counts below belong to a single frame.
        yard.sim.log().Clear();
        yard.sounds().Clear();
        yard.sim.Step();
        Animation& clips = *yard.gunman().GetComponent<Animation>();
        EXPECT_EQ(clips.IsPlaying("Fire_standing"), c.fires);
        EXPECT_EQ(yard.still().fireSpark->activeSelf(), c.fires);
        EXPECT_EQ(yard.sounds().Count("gunshot", "Gunman"), c.fires ? 1u : 0u);
        // Despite its wording, this note goes with firing: it is missing at 9 units, where the
        // gunman walks.
        EXPECT_EQ(yard.logged("Out Side"), c.fires ? 1u : 0u);
        EXPECT_EQ(yard.logged("Enter in the Area"), c.notices ? 1u : 0u);
        EXPECT_EQ(yard.still().isHit, c.notices);
        // Walking closes in at 0.9 units a second; firing stands still.
        const float moved = c.distance - yard.gunman().transform().position().z;
        // A walking frame covers 0.9 / 60 = 0.015 units, well above the tolerance, so standing and
        // walking cannot be confused.
        EXPECT_NEAR(moved, c.fires ? 0.0f : 0.9f * yard.sim.frameTime(), 1e-4f);
    }
}

TEST(StillEnemyTest, NoticeIsRearmedThreeSecondsLaterAndFireChangesNoMeter) {
    Shooters yard;
    yard.gunman().transform().SetPosition({0, 0, 5});
    yard.sim.Step();
    EXPECT_EQ(yard.logged("Enter in the Area"), 1u);
    // The checks at 2.9 and 3.1 seconds enclose the three-second wait. The hero stays in range
    // throughout, so a second note can come only from the notice being armed again.
    yard.StepSeconds(2.9);
    EXPECT_EQ(yard.logged("Enter in the Area"), 1u);
    yard.StepSeconds(0.2);
    EXPECT_EQ(yard.logged("Enter in the Area"), 2u);
}

TEST(StillEnemyTest, StandsOnGroundTaggedSceneAndFacesTheHeroLevel) {
    Shooters yard;
    yard.gunman().transform().SetPosition({3, 2, 20});  // above the floor, off to the side
    yard.sim.Step();
    const glm::vec3 at = yard.gunman().transform().position();
    // It drops from 2 to about 0.0017 above the floor. The tolerance is fine enough to tell this
    // small lift from lying at 0.
    EXPECT_NEAR(at.y, 0.1f * yard.sim.frameTime(), 1e-4f);
    const glm::vec3 ahead = yard.gunman().transform().forward();
    EXPECT_NEAR(ahead.y, 0.0f, 1e-4f);
    // The hero stands at the origin, so the way from (3, 20) on the ground plan is (-3, -20).
    EXPECT_GT(glm::dot(ahead, glm::normalize(glm::vec3(-3, 0, -20))), 0.999f);
}

TEST(EnemybulletShooterTest, ReturnFiresAtMostTwiceASecondAlongTheLauncher) {
    Shooters yard;
    // Gets past the half-second limit between shots, in case it counts from the start of the
    // scene.
    yard.StepSeconds(0.6);
    yard.sim.KeyDown(KeyCode::Return);
    yard.sim.Step();
    yard.sim.KeyUp(KeyCode::Return);
    yard.sim.Step();
    ASSERT_EQ(yard.CountNamed("Bullet"), 1);
    Ref<GameObject> shot = GameObject::Find("Bullet");
    EXPECT_EQ(shot->transform().position().x, 5.0f);  // from the muzzle
    EXPECT_NEAR(shot->GetComponent<Rigidbody>()->velocity().z, 100.0f, 1.0f);
    yard.sim.KeyDown(KeyCode::Return);  // 2 frames after the shot: too soon
    yard.sim.Step();
    // Released each time, so that the next KeyDown is a new press and not a key still held.
    yard.sim.KeyUp(KeyCode::Return);
    yard.sim.Step();
    EXPECT_EQ(yard.CountNamed("Bullet"), 1);
    yard.StepSeconds(0.5);
    yard.sim.KeyDown(KeyCode::Return);
    yard.sim.Step();
    // The first bullet is still there to be counted, since bullets last two seconds.
    EXPECT_EQ(yard.CountNamed("Bullet"), 2);
}

TEST(BulletTest, HeldByAPauseButGoneTwoRealSecondsLater) {
    Shooters yard;
    Time::SetTimeScale(0);
    Ref<GameObject> shot = yard.Spawn("Bullet", {0, 5, 0});
    yard.sim.Step();
    const glm::vec3 start = shot->transform().position();
    // Advance runs on real time, which goes on while the time scale is 0. The bullet is checked at
    // about 1.92 seconds and again at 2.07.
    yard.sim.Advance(1.9);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->transform().position(), start);
    yard.sim.Advance(0.15);
    // The ref turns false once its object has been destroyed, which is how the bullet's end is
    // seen.
    EXPECT_FALSE(shot);
}

TEST(BulletTest, CreepsAlongItsForwardAxis) {
    Shooters yard;
    // A quarter turn about the vertical axis points forward along +x, so movement along the
    // world's z axis would not pass.
    Ref<GameObject> shot = yard.Spawn("Bullet", {0, 5, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // Kinematic, so gravity and velocity leave it alone and what is measured is the script's own
    // 0.8 units a second.
    shot->GetComponent<Rigidbody>()->isKinematic = true;
    yard.sim.Step();
    const float x0 = shot->transform().position().x;
    yard.StepSeconds(1.0);
    EXPECT_NEAR(shot->transform().position().x - x0, 0.8f, 0.02f);
}

// Two grenades whose first 1.5 s overlap: each bursts once and is put away once, and the flag
// stays up until the later one has burst.
TEST(GernateeTest, TwoOverlappingGrenadesBothExplodeOnce) {
    Shooters yard;
    Ref<GameObject> first = yard.Spawn("Grenade", {20, 1, 0});
    yard.StepSeconds(0.5);
    Ref<GameObject> second = yard.Spawn("Grenade", {25, 1, 0});
    yard.sim.Step();
    EXPECT_TRUE(gernatee::geernadestart);
    // The first grenade is now about 1.6 seconds old and the second 1.1. They share one static
    // flag, so the burst of the first must not lower it.
    yard.StepSeconds(1.1);  // the first has burst, the second still primes
    EXPECT_EQ(yard.CountNamed("GrenadeDebris"), 1);
    EXPECT_TRUE(gernatee::geernadestart);
    yard.StepSeconds(0.5);
    EXPECT_EQ(yard.CountNamed("GrenadeDebris"), 2);
    EXPECT_FALSE(gernatee::geernadestart);
    // Past 4 seconds in all. Both have reached their three seconds, and the counts show that
    // neither burst twice.
    yard.StepSeconds(2.0);
    EXPECT_EQ(yard.CountNamed("GrenadeDebris"), 2);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(yard.sounds().Count("blast"), 2u);
}

TEST(GernateeTest, BurstsAfterOneAndAHalfSecondsAndGoesAfterThree) {
    Shooters yard;
    Ref<GameObject> grenade = yard.Spawn("Grenade", {20, 1, 0});
    // The three waits end at 1.45, 1.55 and 3.05 seconds, just around the burst at 1.5 and just
    // past the removal at 3.
    yard.StepSeconds(1.45);
    EXPECT_TRUE(gernatee::geernadestart);
    EXPECT_EQ(yard.CountNamed("GrenadeDebris"), 0);
    yard.StepSeconds(0.1);
    EXPECT_EQ(yard.CountNamed("GrenadeDebris"), 1);
    EXPECT_EQ(GameObject::Find("GrenadeDebris")->transform().position(), glm::vec3(20, 1, 0));
    EXPECT_TRUE(grenade->activeSelf());
    yard.StepSeconds(1.5);
    EXPECT_FALSE(grenade->activeSelf());
}

struct LaunchCase {
    int bus;
    int left;           // grenades left before the button
    const char* pad;    // where the grenade appears; nullptr: none
};

TEST(CuberorateTest, GrenadeButtonByTheShopMachine) {
    // Bus 1 to 4 picks the pad of the same number. Buses 0 and 5 have no pad, yet the press still
    // uses up a grenade and writes the note: 3 becomes 2 and nothing appears. With none left, the
    // press does nothing and the count stays at 0 instead of going negative.
    const LaunchCase cases[] = {
        {1, 3, "Machine/Pad1"}, {2, 3, "Machine/Pad2"}, {3, 1, "Machine/Pad3"}, {4, 3, "Machine/Pad4"},
        {0, 3, nullptr}, {5, 3, nullptr}, {2, 0, nullptr},
    };
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(c.bus);
        Shooters yard;
        excavatorselectionscript::bus = c.bus;
        cuberorate& launcher = yard.component<cuberorate>("Machine");
        launcher.gernade_Total_value = c.left;
        yard.sim.log().Clear();
        launcher.gernade();
        yard.sim.Step();
        const int after = c.left > 0 ? c.left - 1 : 0;
        EXPECT_EQ(launcher.gernade_Total_value, after);
        EXPECT_EQ(yard.component<TextMesh>("Machine/Count").text, std::to_string(after));
        EXPECT_EQ(yard.logged("gernade"), c.left > 0 ? 1u : 0u);
        EXPECT_EQ(yard.CountNamed("Grenade"), c.pad ? 1 : 0);
        if (c.pad) {
            const glm::vec3 pad = yard.object(c.pad).transform().position();
            // The clone is read only when a pad was expected, as the other rows launch nothing.
            EXPECT_EQ(launcher.clone->transform().position(), pad + glm::vec3(0, 5, 0));
        }
    }
    // The bus is static, so it goes back to 1 for the tests that follow.
    excavatorselectionscript::bus = 1;
}

TEST(CuberorateTest, TurnsItsCubeWithIt) {
    Shooters yard;
    GameObject& machine = yard.object("Machine");
    machine.transform().SetEulerAngles({0, 40, 0});
    yard.sim.Step();
    // The dot product is the cosine of half the angle between the two, so a cube 40 degrees behind
    // would give about 0.94. The absolute value accepts either sign of the same rotation.
    EXPECT_GT(std::abs(glm::dot(yard.object("Machine/Cube").transform().rotation(), machine.transform().rotation())), 0.9999f);
}

TEST(BulletHitTest, ScoreShowsTheLevelTotalAndAddsEachIncreaseToTheSavedScore) {
    Shooters yard;
    // An earlier score of 5 separates the two totals: the text starts from 0 for the level, the
    // store goes on from 5.
    yard.sim.store().SetInt("Score", 5);
    BulletHit& score = yard.component<BulletHit>("Score");
    score.ScoreIncrease(10);
    EXPECT_EQ(score.scoreCal->text, "10");
    EXPECT_EQ(yard.sim.store().GetInt("Score"), 15);
    score.ScoreIncrease(20);
    EXPECT_EQ(score.scoreCal->text, "30");
    // 15 + 20 = 35: each increase is added by itself. Adding the level total of 30 instead would
    // give 45.
    EXPECT_EQ(yard.sim.store().GetInt("Score"), 35);
}

TEST(BulletHitTest, BackKeyReleaseShowsTheExitDialog) {
    Shooters yard;
    yard.sim.KeyDown(KeyCode::Backspace);
    yard.sim.Step();
    // Holding the key down is not enough; the dialog waits for the release.
    EXPECT_FALSE(ModalLayer::Find()->anyShowing());
    yard.sim.KeyUp(KeyCode::Backspace);
    yard.sim.Step();
    EXPECT_TRUE(ModalLayer::Find()->anyShowing());
}

}  // namespace
