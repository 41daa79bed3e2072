// A player's walk through the shipped menus by keyboard alone and by game controller alone: from
// the main menu to level 1 (back out of its mission dialog and in again), won, and back to the
// main menu. The menus and dialogs are driven only by the focus keys (arrows, Return, Escape, P)
// or the pad buttons the desktop turns into them; the level itself is played by the autoplay bot,
// which walks by the stick and presses the fight buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/BuildOrder.h"
#include "desktop/PadMap.h"
#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/ScreenRect.h"
#include "hero/HeroController.h"
#include "support/Game.h"
#include "support/LevelFixture.h"
#include "level/Missions.h"
#include "level/TimeController.h"
#include "support/LevelBot.h"
#include "support/StoryPlans.h"

using namespace engine;
using namespace game;
namespace bot = testing_support;

namespace {

enum class Move { Up, Down, Left, Right, Press, Back, Pause };

// The keys one move presses: on the keyboard, or through the pad's default map.
std::vector<KeyCode> KeysOf(Move move, bool pad) {
    if (pad) {
        static const char* kButtons[] = {"dpup", "dpdown", "dpleft", "dpright", "a", "b", "start"};
        return desktop::PadMap::KeysFor(kButtons[static_cast<int>(move)], desktop::Settings::Defaults());
    }
    static const KeyCode kKeys[] = {KeyCode::Up, KeyCode::Down, KeyCode::Left, KeyCode::Right,
                                    KeyCode::Return, KeyCode::Escape, KeyCode::P};
    return {kKeys[static_cast<int>(move)]};
}

class ControlsWalk : public ::testing::TestWithParam<bool>, public testkit::Game {
protected:
    void SetUp() override { Time::SetTimeScale(1); }
    void TearDown() override { Time::SetTimeScale(1); }

    // Down in one frame, up in the next, then a few frames for what it starts.
    void Do(Move move, int framesAfter = 2) {
        for (KeyCode k : KeysOf(move, GetParam())) sim.KeyDown(k);
        sim.Step();
        for (KeyCode k : KeysOf(move, GetParam())) sim.KeyUp(k);
        sim.Step(framesAfter);
    }
    void StepUntil(const std::string& shown, double seconds) {
        RunUntil([&] { return Shown(shown); }, seconds);
    }
    // The mission dialog with its text in full, when Return presses "play" (before, it completes the text).
    void StepUntilPlayable() {
        StepUntil("dialogs/MD/play", 10);
        RunUntil([&] { return Get<Missions>("intro").isMissionTyping; }, 5);
        Step();  // the dialog's buttons are stops of the focus again
    }
    // The focused stop is the object at `path` (its ring is around it).
    bool FocusOn(const std::string& path) {
        auto ring = FocusNavigator::ring();
        GameObject* o = GameObject::Find(path).get();
        if (!ring || !o) return false;
        return glm::distance(ScreenPointOf(*o), ring->centre) < 40.0f;
    }

    bool FocusOnButton(const std::string& path) {
        auto ring = FocusNavigator::ring();
        GameObject* o = GameObject::Find(path).get();
        return ring && o && glm::distance(o->GetComponent<ScreenRect>()->centerPixels(), ring->centre) < 1.0f;
    }
};

TEST_P(ControlsWalk, FromTheMainMenuThroughAWonLevelOneAndBackByKeysAlone) {
    sim.LoadScene(scenes::kMainMenu);
    sim.Step();
    Do(Move::Down);  // the focus shows on the top button, "play"
    EXPECT_TRUE(FocusOn("Canvas/play"));
    Do(Move::Down);
    EXPECT_FALSE(FocusOn("Canvas/play"));
    Do(Move::Up);
    EXPECT_TRUE(FocusOn("Canvas/play"));
    Do(Move::Press, 40);
    ASSERT_EQ(sceneIndex(), scenes::kLevelSelection);

    // The focus stays shown on the new screen, on its first button. A locked level takes the focus
    // too, and pressing it says which win opens it.
    EXPECT_TRUE(FocusOnButton("Canvas/level1"));
    Do(Move::Right);
    EXPECT_TRUE(FocusOnButton("Canvas/level2"));
    Do(Move::Press);
    EXPECT_TRUE(Shown("Canvas/lockNote/note"));
    ASSERT_EQ(sceneIndex(), scenes::kLevelSelection);
    Do(Move::Left);
    EXPECT_TRUE(FocusOnButton("Canvas/level1"));
    Do(Move::Down);
    EXPECT_FALSE(FocusOnButton("Canvas/level1"));
    Do(Move::Up);
    EXPECT_TRUE(FocusOnButton("Canvas/level1"));
    Do(Move::Press);
    ASSERT_EQ(sceneIndex(), scenes::kFirstStoryLevel);

    // The mission dialog: once its text shows in full "play" has the focus, "Back" stands to its
    // lower left, and back (Escape, the pad's B) leads to the level selection.
    StepUntilPlayable();
    ASSERT_TRUE(Shown("dialogs/MD/play"));
    EXPECT_TRUE(FocusOn("dialogs/MD/play"));
    Do(Move::Left);
    EXPECT_TRUE(FocusOn("dialogs/MD/Button_back"));
    Do(Move::Up);
    EXPECT_TRUE(FocusOn("dialogs/MD/play"));
    Do(Move::Back, 3);
    ASSERT_EQ(sceneIndex(), scenes::kLevelSelection);
    EXPECT_TRUE(FocusOnButton("Canvas/level1"));
    Do(Move::Press);
    ASSERT_EQ(sceneIndex(), scenes::kFirstStoryLevel);

    // The press on "play" starts the level.
    StepUntilPlayable();
    Do(Move::Press, 10);
    EXPECT_FALSE(Shown("dialogs/MD"));
    ASSERT_TRUE(Shown("Player"));

    // Pause and resume by the pause key; the walk keys drive the hero, not the focus.
    Do(Move::Pause);
    EXPECT_TRUE(Shown("dialogs/paused"));
    EXPECT_TRUE(FocusOn("dialogs/paused/Button_resume"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Do(Move::Pause);
    EXPECT_FALSE(Shown("dialogs/paused"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(FocusNavigator::active());

    TimeController::isTimeOver = false;
    {
        bot::LevelBot player(sim, [] {
            const auto& runs = bot::StoryRuns();
            return std::find_if(runs.begin(), runs.end(), [](const bot::StoryRun& r) {
                       return r.scene == scenes::kFirstStoryLevel && r.ending == bot::Ending::Success;
                   })->plan;
        }());
        // Bounded by frames too: a level left paused would never see its clock reach the end.
        for (int frame = 0; frame < 200 * 60 && !Shown("dialogs/success") && Time::time() < 200; ++frame) player.Step();
    }
    ASSERT_TRUE(Shown("dialogs/success")) << "kills " << HeroController::KilledEnemyCount;
    EXPECT_EQ(sim.store().GetInt("LevelOpen", 0), 2);

    // Back from the success dialog leaves for the main menu.
    Do(Move::Back, 3);
    EXPECT_EQ(sceneIndex(), scenes::kMainMenu);
    EXPECT_FALSE(ModalLayer::Find()->anyShowing());
}

// Escape in a level never leaves at once: the first opens the pause dialog, the second leaves. The
// phone's back key (Backspace) keeps its own rule and leaves for the level selection.
TEST_P(ControlsWalk, BackInALevelPausesFirstAndLeavesOnTheSecond) {
    sim.LoadScene(scenes::kFirstStoryLevel);
    sim.Step();
    StepUntilPlayable();
    Do(Move::Press, 10);
    ASSERT_TRUE(Shown("Player"));
    Do(Move::Back);
    EXPECT_TRUE(Shown("dialogs/paused"));
    EXPECT_EQ(sceneIndex(), scenes::kFirstStoryLevel);
    Do(Move::Back, 3);
    EXPECT_EQ(sceneIndex(), scenes::kMainMenu);

    sim.LoadScene(scenes::kFirstStoryLevel);
    sim.Step();
    StepUntilPlayable();
    Do(Move::Press, 10);
    sim.KeyDown(KeyCode::Backspace);
    sim.Step();
    sim.KeyUp(KeyCode::Backspace);
    sim.Step(3);
    EXPECT_EQ(sceneIndex(), scenes::kLevelSelection);
}

// The pause dialog takes the focus like the other dialogs when a key or the pad paused the level,
// even after the mouse started it; a click on the pause button leaves the focus hidden.
TEST_P(ControlsWalk, APauseByKeyShowsTheFocusOnResumeAndAPauseByClickDoesNot) {
    sim.LoadScene(scenes::kFirstStoryLevel);
    sim.Step();
    StepUntil("dialogs/MD/play", 10);
    Tap("dialogs/MD/play");
    Step(10);
    ASSERT_TRUE(Shown("Player"));
    Do(Move::Pause);
    ASSERT_TRUE(Shown("dialogs/paused"));
    EXPECT_TRUE(FocusOn("dialogs/paused/Button_resume"));
    Do(Move::Right);
    EXPECT_TRUE(FocusOn("dialogs/paused/Button_restart"));
    Do(Move::Pause);
    ASSERT_FALSE(Shown("dialogs/paused"));

    Tap("controllers/pause/Button_pause");
    Step(2);
    ASSERT_TRUE(Shown("dialogs/paused"));
    EXPECT_FALSE(FocusNavigator::ring());
}

INSTANTIATE_TEST_SUITE_P(Devices, ControlsWalk, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Pad" : "Keyboard"); });

}  // namespace
