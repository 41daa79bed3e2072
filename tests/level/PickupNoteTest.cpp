// Picking a tool up says so on the tip's line, with the key bound to it, and sounds the pickup;
// the note goes after a few seconds.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/TextMesh.h"
#include "support/Game.h"
#include "support/LevelBot.h"

using namespace engine;
namespace bot = testing_support;

namespace {

std::string Tip() {
    Ref<GameObject> tip = GameObject::Find("hud/tip");
    return tip ? tip->GetComponent<TextMesh>()->text : "";
}

// A pickup the bot walks into, and the note it leaves (the rod rebound to F).
struct Pickup {
    int scene;
    bot::Plan plan;  // ends with the pickup
    const char* note;
};

class PickupNoteTest : public ::testing::TestWithParam<Pickup> {};

TEST_P(PickupNoteTest, TheNoteNamesTheThingAndItsBoundKeyAndThePickupSounds) {
    testkit::Game game;
    SetKeyLabel(KeyCode::L, "F");  // the rod rebound to F
    game.Load(GetParam().scene);
    bot::Plan plan = GetParam().plan;
    plan.push_back(bot::Wait());
    bot::LevelBot player(game.sim, plan);
    while (player.goal() + 1 < plan.size() && Time::time() < 60) player.Step();
    game.Step(2);
    EXPECT_EQ(Tip(), GetParam().note);
    const auto& plays = game.sounds().plays();
    EXPECT_TRUE(std::any_of(plays.begin(), plays.end(), [](const AudioPlay& p) { return p.clipName == "pickup"; }));
    game.RunFor(3.0);
    EXPECT_NE(Tip(), GetParam().note);
    SetKeyLabel(KeyCode::L, "L");
}

INSTANTIATE_TEST_SUITE_P(Things, PickupNoteTest,
                         ::testing::Values(Pickup{4, {bot::PickUp("Rod")}, "Rod picked up: press [F]"},
                                           Pickup{5, {bot::PickUp("Hammer")}, "Hammer picked up: press [H]"},
                                           Pickup{6, {bot::StrikeCellmate(1), bot::Fight(2), bot::PickUp("Key")}, "Key picked up: press [E]"}),
                         [](const auto& info) { return "scene" + std::to_string(info.param.scene); });

}  // namespace
