// The level camera on level 1 as a newcomer plays it with the keyboard: A and D turn the hero, W
// and S walk him along his facing, in the small cell, backed into its walls and corners, then
// through the fight with the guards (whose strikes face the hero round) and out of the cell door
// and back. Every frame: once the hero has not turned for half a second the camera looks the way
// he faces, so W walks up the screen, and the camera never looks down steeper than a readable
// pitch (backed into a wall it comes in along its arm rather than rising over the hero).
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "support/Game.h"
#include "support/LevelBot.h"

using namespace engine;
namespace bot = testing_support;

namespace {

constexpr float kSettledAfter = 0.5f;   // seconds without a turn
constexpr float kMostOffBehind = 5.0f;  // degrees between the camera's heading and the hero's, once settled
constexpr float kLeastPitch = 15.0f, kMostPitch = 55.5f;  // degrees the camera looks below the horizon

float Yaw(glm::vec3 v) { return glm::degrees(std::atan2(v.x, v.z)); }
float Turn(float a, float b) { return std::abs(std::fmod(b - a + 540.0f, 360.0f) - 180.0f); }

// Keys held for a while, as the player in the trial pressed them.
struct Hold {
    std::vector<KeyCode> keys;
    double seconds;
};

// Round the cell: turning on the spot, walking into its walls and corners, backing into them.
const Hold kAroundTheCell[] = {
    {{KeyCode::A}, 1.5}, {{}, 0.7},  {{KeyCode::W}, 1.2}, {{}, 0.7},  {{KeyCode::D}, 0.75}, {{KeyCode::W}, 2.0},
    {{}, 0.7},           {{KeyCode::S}, 1.5}, {{}, 0.7},  {{KeyCode::D}, 1.5},  {{KeyCode::W, KeyCode::A}, 1.5},
    {{}, 0.7},           {{KeyCode::S}, 2.0}, {{}, 0.7},  {{KeyCode::A}, 0.4},  {{}, 0.7},
};

struct Record {
    int frames = 0, settledFrames = 0;
    float mostOffSettled = 0, mostOff = 0;
    float leastPitch = 90, mostPitch = -90;
    float leastHeight = 1e9f, mostHeight = -1e9f;
    std::string worstSettled, steepest;

    void Note(GameObject& eye, GameObject& hero, bool settled) {
        const glm::vec3 look = eye.transform().forward();
        const float off = Turn(Yaw(look), Yaw(hero.transform().forward()));
        const float pitch = glm::degrees(std::asin(-glm::clamp(look.y, -1.0f, 1.0f)));
        const float height = eye.transform().position().y - hero.transform().position().y;
        std::ostringstream where;
        where.precision(3);
        where << "at " << Time::time() << " s: off " << off << ", pitch " << pitch << ", height " << height;
        ++frames;
        mostOff = std::max(mostOff, off);
        if (settled) {
            ++settledFrames;
            if (off > mostOffSettled) worstSettled = where.str();
            mostOffSettled = std::max(mostOffSettled, off);
        }
        if (pitch > mostPitch) steepest = where.str();
        leastPitch = std::min(leastPitch, pitch);
        mostPitch = std::max(mostPitch, pitch);
        leastHeight = std::min(leastHeight, height);
        mostHeight = std::max(mostHeight, height);
    }
};

TEST(FollowCameraTest, OnLevelOneTheCameraSettlesBehindTheHeroAtAReadablePitch) {
    Screen::SetSize(1280, 720);
    testkit::Game game;
    game.Load(3);
    double keysFor = 0;
    for (const Hold& h : kAroundTheCell) keysFor += h.seconds;
    bot::LevelBot player(game.sim, {bot::Wait(keysFor), bot::StrikeCellmate(1), bot::Fight(1), bot::WalkTo("Cellmate"),
                                    bot::PickUp("Rod")});
    Record record;
    float lastYaw = 0;
    double lastTurnAt = 0;
    std::size_t hold = 0;
    double holdEnds = -1;
    bool won = false;
    for (int frame = 0; frame < 200 * 60; ++frame) {  // frames, not time: a result dialog stops the clock
        if (player.played() && hold < std::size(kAroundTheCell) && Time::time() >= holdEnds) {
            if (hold > 0)
                for (KeyCode k : kAroundTheCell[hold - 1].keys) game.sim.KeyUp(k);
            for (KeyCode k : kAroundTheCell[hold].keys) game.sim.KeyDown(k);
            holdEnds = Time::time() + kAroundTheCell[hold].seconds;
            ++hold;
        } else if (hold == std::size(kAroundTheCell) && Time::time() >= holdEnds) {
            for (KeyCode k : kAroundTheCell[hold - 1].keys) game.sim.KeyUp(k);
            ++hold;
        }
        player.Step();
        Ref<GameObject> hero = GameObject::Find("Player");
        Ref<GameObject> eye = GameObject::Find("Level camera");
        if (!player.played() || Time::time() - player.playedAt() < 0.5) continue;
        if (!hero || !eye || !hero->activeInHierarchy() || player.goal() >= player.plan().size()) {
            won = game.Shown("dialogs/success");  // the way back to the cellmate may cross the rod
            break;
        }
        const float yaw = Yaw(hero->transform().forward());
        if (Turn(lastYaw, yaw) > 0.05f) lastTurnAt = Time::time();
        lastYaw = yaw;
        record.Note(*eye, *hero, Time::time() - lastTurnAt >= kSettledAfter);
    }
    std::printf("%d frames, %d settled: most off behind %.1f settled (%.1f at all); pitch %.1f to %.1f; height %.2f to %.2f\n",
                record.frames, record.settledFrames, record.mostOffSettled, record.mostOff, record.leastPitch,
                record.mostPitch, record.leastHeight, record.mostHeight);
    std::printf("worst settled %s\nsteepest %s\n", record.worstSettled.c_str(), record.steepest.c_str());
    EXPECT_TRUE(won) << "the level was not won";
    EXPECT_GT(record.settledFrames, 300);
    EXPECT_LE(record.mostOffSettled, kMostOffBehind) << record.worstSettled;
    EXPECT_GE(record.leastPitch, kLeastPitch);
    EXPECT_LE(record.mostPitch, kMostPitch) << record.steepest;
}

}  // namespace
