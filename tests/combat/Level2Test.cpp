// Story level 2 (the roster hero cuts his cell door open with the rod; three guards stand between
// him and the cash in Room # 5) played as a newcomer plays it: what the tip's line and the goal
// pointer tell him at each step.
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "combat/RosterSlots.h"
#include "combat/heroattack.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Radar.h"
#include "level/LevelGoals.h"
#include "support/Game.h"
#include "support/LevelBot.h"

using namespace engine;
using namespace game;
namespace bot = testing_support;

namespace {

constexpr int kLevel2 = 4;

struct Level2 : testkit::Game {
    Level2() {
        Load(kLevel2);
        EXPECT_GE(RunUntil([&] { return Shown("dialogs/MD/play"); }, 20), 0);
        Tap("dialogs/MD/play");
        RunFor(0.5);
    }
    std::string tip() { return Shown("hud/tip") ? Get<TextMesh>("hud/tip").text : std::string(); }
    std::string marked() { return std::string(GameObject::FindObjectOfType<LevelGoals>()->current()); }
    // The hero `metres` before the cell door, facing it or turned away from it.
    void StandAtDoor(float metres, bool facing) {
        Transform& hero = Get("Player").transform();
        const glm::vec3 door = Get("Door").transform().position();
        glm::vec3 away = hero.position() - door;
        away.y = 0;
        const glm::vec3 at = glm::vec3(door.x, hero.position().y, door.z) + glm::normalize(away) * metres;
        hero.SetPosition(at);
        hero.LookAt(facing ? glm::vec3(door.x, at.y, door.z) : at + (at - glm::vec3(door.x, at.y, door.z)));
    }
};

// The tips lead to the rod and then to the door; each rod press says on the tip's line how far the
// door has got, or where to stand for it, and the second cut knocks the door flat (a door wedged
// in its doorway stood on after its fall).
TEST(Level2Test, EachRodPressSaysHowFarTheDoorHasGot) {
    Level2 game;
    EXPECT_EQ(game.tip(), "Tip: a rod lies at your feet.\nWalk onto it to take it.");
    bot::LevelBot player(game.sim, {bot::PickUp("Rod")});
    while (player.goal() < 1 && Time::time() < 30) player.Step();
    game.RunFor(3);  // the pickup's note has gone
    EXPECT_EQ(game.tip(), "Tip: face the cell door close up and cut it\ntwice with the Rod button.");
    game.StandAtDoor(3.0f, true);
    game.RunFor(0.2);
    game.Key(KeyCode::L);
    game.RunFor(0.2);
    EXPECT_EQ(game.tip(), "Stand close in front of a door to cut it");
    EXPECT_EQ(heroattack::doorfall, 0);
    game.RunFor(1.0);
    game.StandAtDoor(1.2f, true);
    game.RunFor(0.2);
    game.Key(KeyCode::L);
    game.RunFor(0.2);
    EXPECT_EQ(game.tip(), "Door cut 1 of 2: press [L] again");
    game.RunFor(1.0);
    game.Key(KeyCode::L);
    game.RunFor(3.0);
    EXPECT_EQ(heroattack::doorfall, 0);
    EXPECT_LT(game.Get("Door").transform().position().y, 0.5f);  // the second cut knocked it flat
}

// Past the door the cash in Room # 5 stays hidden until all three guards are down: the tip counts
// the guards still to beat and the pointer marks the nearest one standing, then the cash.
TEST(Level2Test, TheTipCountsTheGuardsLeftAndThePointerMarksTheNearest) {
    Level2 game;
    bot::LevelBot player(game.sim, {bot::PickUp("Rod"), bot::Use("stickbtn", "Door"), bot::Wait(3)});
    while (player.goal() < 3 && Time::time() < 60) player.Step();
    ASSERT_EQ(player.goal(), 3u);
    EXPECT_EQ(game.tip(), "Tip: beat 3 more guards,\nthen the cash shows in Room # 5.");

    const glm::vec3 hero = game.Get("Player").transform().position();
    auto distance = [&](const char* name) { return glm::distance(game.Get(name).transform().position(), hero); };
    std::string nearest = "Enemy1";
    for (const char* name : {"Enemy3", "Enemy4"})
        if (distance(name) < distance(nearest.c_str())) nearest = name;
    EXPECT_EQ(game.marked(), nearest);

    // The nearest falls: while he lies there the pointer has gone on to another guard.
    *RosterSlotOf(nearest.back() - '0').eneCounter = 3;
    game.RunFor(0.5);
    ASSERT_TRUE(game.Find(nearest));
    EXPECT_EQ(game.tip(), "Tip: beat 2 more guards,\nthen the cash shows in Room # 5.");
    EXPECT_NE(game.marked(), nearest);
    EXPECT_EQ(game.marked().rfind("Enemy", 0), 0u) << game.marked();

    for (int slot : {1, 3, 4})
        if (!*RosterSlotOf(slot).enemykilled) *RosterSlotOf(slot).eneCounter = 3;
    game.RunFor(0.5);
    EXPECT_EQ(heroattack::EnemyCount, 3);
    EXPECT_EQ(game.marked(), "cash");
    EXPECT_EQ(game.tip(), "");
}

// A guard at the hero's back shows on the radar clear of the hero's dot in its middle, however
// near; a beaten one lying there shows none.
TEST(Level2Test, AGuardAtTheHerosBackShowsOnTheRadar) {
    Level2 game;
    const Transform& hero = game.Get("Player").transform();
    game.Get("Enemy1").transform().SetPosition(hero.position() - hero.forward() * 1.0f);
    for (const char* far : {"Enemy3", "Enemy4"}) game.Get(far).transform().SetPosition(hero.position() + glm::vec3(60, 0, 0));  // out of range
    game.Step(2);
    const Radar& radar = game.Get<Radar>("Player");
    ASSERT_EQ(radar.blips().size(), 1u);
    EXPECT_GT(glm::length(radar.blips()[0]), 0.13f);  // the dot is 0.06 of the radius, a blip 0.07
    EXPECT_LT(radar.blips()[0].y, 0.0f);              // behind
    heroattack::eneCounter1 = 3;
    game.RunFor(0.5);
    ASSERT_TRUE(game.Find("Enemy1"));
    EXPECT_TRUE(radar.blips().empty());
}

}  // namespace
