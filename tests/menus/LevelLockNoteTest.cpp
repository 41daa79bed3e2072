// The shipped level selection answers a press on a locked level with a note naming the win that
// opens it, whether the press comes from the mouse, a finger or the focus keys; it never loads the
// level, and the unlocking rule stays "LevelOpen".
#include <gtest/gtest.h>

#include <string>

#include "core/BuildOrder.h"
#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/ScreenRect.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

class LevelLockNoteTest : public ::testing::Test, public testkit::Game {
protected:
    void SetUp() override { Time::SetTimeScale(1); }

    void Open(int levelOpen) {
        sim.store().SetInt("LevelOpen", levelOpen);
        sim.LoadScene(scenes::kLevelSelection);
        sim.Step(2);
    }
    glm::vec2 Centre(int level) {
        return Get("Canvas/level" + std::to_string(level)).GetComponent<ScreenRect>()->centerPixels();
    }
    bool NoteShown() { return Get("Canvas/lockNote/note").activeInHierarchy(); }
    std::string NoteSays() { return Get("Canvas/lockNote/note").GetComponent<TextMesh>()->text; }
};

TEST_F(LevelLockNoteTest, APressOnALockedLevelNamesTheWinThatOpensIt) {
    Open(1);
    EXPECT_FALSE(NoteShown());

    Tap(Centre(2));
    Step(2);
    EXPECT_TRUE(NoteShown());
    EXPECT_EQ(NoteSays(), "Win Level 1 to open Level 2");
    // A level further on also names the one to win now.
    FingerDown(1, Centre(5));
    Step();
    FingerUp(1, Centre(5));
    Step(2);
    EXPECT_EQ(NoteSays(), "Win Level 4 to open Level 5 (next: win Level 1)");
    EXPECT_EQ(sceneIndex(), scenes::kLevelSelection);
    EXPECT_FALSE(Get("Canvas/loading").activeSelf());

    RunFor(2.4);
    EXPECT_TRUE(NoteShown());
    RunFor(0.2);
    EXPECT_FALSE(NoteShown());

    // An open level still loads at once.
    Tap(Centre(1));
    Step();
    EXPECT_EQ(sceneIndex(), scenes::kFirstStoryLevel);
}

TEST_F(LevelLockNoteTest, AnOpenedLevelIsNoLongerLockedAndTheNoteMovesOn) {
    Open(3);
    Tap(Centre(3));
    Step(2);
    EXPECT_EQ(sceneIndex(), scenes::kFirstStoryLevel + 2);
    Open(3);
    Tap(Centre(4));
    Step(2);
    EXPECT_EQ(NoteSays(), "Win Level 3 to open Level 4");
}

// The focus keys reach a locked level (its padlock shows where the ring is), and Return there
// shows the note instead of doing nothing.
TEST_F(LevelLockNoteTest, TheFocusKeysReachALockedLevelAndReturnShowsTheNote) {
    Open(1);
    Key(KeyCode::Right);  // shows the focus on level 1
    Key(KeyCode::Right);
    auto ring = FocusNavigator::ring();
    ASSERT_TRUE(ring);
    EXPECT_LT(glm::distance(ring->centre, Centre(2)), 2.0f);
    Key(KeyCode::Return);
    Step();
    EXPECT_TRUE(NoteShown());
    EXPECT_EQ(NoteSays(), "Win Level 1 to open Level 2");
    EXPECT_EQ(sceneIndex(), scenes::kLevelSelection);
    EXPECT_FALSE(Get("Canvas/level2").GetComponent<Button>()->interactable);
}

}  // namespace
