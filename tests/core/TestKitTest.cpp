// The test kit itself: what a Game resets, and what a spy counts.
#include <gtest/gtest.h>

#include "ads/KavrelDemoScript.h"
#include "core/BuildOrder.h"
#include "hero/JoystickEvent.h"
#include "level/TimeController.h"
#include "support/JoystickLevel.h"
#include "support/Spy.h"

namespace {

using namespace engine;
using namespace game;

TEST(TestKit, AGameStartsFromTheStaticsStartingValuesAndLeavesNoAdvertBehind) {
    {
        testkit::Game first;
        first.Load(scenes::kFirstStoryLevel);
        HeroController::KilledEnemyCount = 7;
        TimeController::isGamePaused = true;
        ASSERT_TRUE(KavrelDemoScript::interstitial);
    }
    EXPECT_EQ(HeroController::KilledEnemyCount, 0);
    EXPECT_FALSE(TimeController::isGamePaused);
    EXPECT_FALSE(KavrelDemoScript::interstitial);  // gone with its engine, not after it
    testkit::Game second;
    second.Load(scenes::kFirstStoryLevel);
    EXPECT_TRUE(KavrelDemoScript::interstitial);
}

TEST(TestKit, ASpyCountsOneComponentsCallsAndSequenceStartsByName) {
    hero_testing::JoystickLevel level;
    level.Play(16);
    testkit::Spy hero(level.controller());
    testkit::Spy joystick(*level.sim.scene().FindObjectOfType<JoystickEvent>());
    level.Press("punchBtn");
    level.RunFor(0.5);
    EXPECT_EQ(hero.calls("punchBtn"), 1);
    EXPECT_EQ(hero.calls("kickBtn"), 0);
    EXPECT_EQ(joystick.starts("againtrue"), 1);  // one lock for the press, over many frames
}

}  // namespace
