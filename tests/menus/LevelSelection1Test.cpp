/*
 * Drives the level selection screen in a hand-built scene with twenty locked level buttons. Saved
 * progress goes into the store before the scene loads, and the result is read back from the
 * buttons, their locks, the store and the screen's own counter. A requested load takes effect in a
 * later step, so the tests act, step and then ask for the active scene.
 */
#include <gtest/gtest.h>

#include "core/SavedKeys.h"
#include "engine/Application.h"
#include "menus/LevelSelection1.h"
#include "menus/MenuFixture.h"

using namespace engine;
using namespace game;
using namespace menus_testing;

namespace {

// Marks progress that was never saved: Open() then leaves the store untouched. It must differ from
// the stored values under test, such as 0 and -3.
constexpr int kNeverWritten = -1000;

class LevelSelectionScreen : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        sim.AddScene(2, "LevelSelection", [](Scene& s) {
            GameObject& cam = AddMainCamera(s);
            auto& screen = cam.AddComponent<LevelSelection1>();
            screen.bsound = &AssetLibrary::Get().Add(AudioClip{"menu click", 44100, std::vector<float>(4410, 0.1f)});
            screen.loading = &s.CreateObject("loading");
            screen.loading->SetActive(false);
            screen.backBtn = &AddSprite(s, "back", -4, -4);
            // Integer division gives rows of five: level7 has i = 6, so it sits at x = -4 + 1 = -3
            // and y = 3 - 1 = 2.
            for (int i = 0; i < 20; ++i)
                screen.levels.push_back(&AddLevelButton(s, "level" + std::to_string(i + 1), -4.0f + i % 5, 3.0f - i / 5));
        });
        AddEmptyScenes({0, 3, 7, 22});
    }
    void Open(int storedLevelOpen) {
        if (storedLevelOpen != kNeverWritten) sim.store().SetInt("LevelOpen", storedLevelOpen);
        sim.LoadScene(2);
        sim.Step();
    }
    LevelSelection1& Screen() { return *sim.scene().FindObjectOfType<LevelSelection1>(); }
    // How many level buttons can be pressed, and how many locks are still shown.
    int OpenButtons() {
        int n = 0;
        for (auto& b : Screen().levels) n += b->GetComponent<Button>()->interactable ? 1 : 0;
        return n;
    }
    int LocksShown() {
        int n = 0;
        for (auto& b : Screen().levels) n += b->transform().GetChild(0)->gameObject().activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(LevelSelectionScreen, OpensAsManyButtonsAsTheSavedProgressAllows) {
    struct Case {
        int stored, savedAfter, open;
    } cases[] = {{kNeverWritten, 1, 1}, {0, 1, 1}, {1, 1, 1}, {7, 7, 7}, {21, 20, 20},
                 {25, 25, 20},  // a damaged store opens every button and reads no further
                 {-3, -3, 0}};
    for (const Case& c : cases) {
        // The sentinel case writes nothing, so a value left by an earlier case would otherwise be
        // read as its progress.
        sim.store().DeleteKey("LevelOpen");
        Open(c.stored);
        EXPECT_EQ(sim.store().GetInt("LevelOpen"), c.savedAfter) << c.stored;
        EXPECT_EQ(OpenButtons(), c.open) << c.stored;
        EXPECT_EQ(LocksShown(), 20 - c.open) << c.stored;
        EXPECT_EQ(Screen().levelOpen, c.savedAfter);
    }
}

TEST_F(LevelSelectionScreen, TheLastStoryLevelsSuccessIsShownAsTwentyOpenLevels) {
    Open(20);
    SavedProgress::RewardSuccess(22);
    EXPECT_EQ(sim.store().GetInt("LevelOpen"), 21);
    // Reopens without writing, so the screen meets the 21 that the reward stored and brings it
    // back to 20.
    Open(kNeverWritten);
    EXPECT_EQ(sim.store().GetInt("LevelOpen"), 20);
    EXPECT_EQ(OpenButtons(), 20);
}

TEST_F(LevelSelectionScreen, AButtonShowsLoadingAndLoadsItsStoryLevel) {
    Open(5);
    // The handler counts from zero: button4 belongs to the object level5 and loads scene 3 + 4 =
    // 7. The checks before the step still see the old scene.
    Screen().gameObject().SendMessage("button4");
    EXPECT_TRUE(Shown("loading"));
    EXPECT_FALSE(Shown("back"));
    EXPECT_FALSE(Object("level5")->GetComponent<Image>()->enabled());
    sim.Step();
    EXPECT_EQ(ActiveScene(), 7);
}

TEST_F(LevelSelectionScreen, EveryTapOnAColliderPlaysTheClickAndNothingElse) {
    Open(3);
    AudioSource& source = *Screen().GetComponent<AudioSource>();
    // The miss has to come first, since a click still sounding from a hit would make this check
    // fail.
    TapNothing();
    EXPECT_FALSE(source.isPlaying());
    TapOn("level2");
    EXPECT_TRUE(source.isPlaying());
    sim.Step();
    EXPECT_EQ(ActiveScene(), 2);
}

TEST_F(LevelSelectionScreen, BackGoesTwoScenesBackOnAndroidOnly) {
    Application::SetAndroid(false);
    Open(1);
    ReleaseBack();
    EXPECT_EQ(ActiveScene(), 2);
    Application::SetAndroid(true);
    // The key stays down here, which shows that the press alone does not leave. The KeyUp below
    // does, to scene 2 - 2 = 0.
    ReleaseBack(true, false);
    EXPECT_EQ(ActiveScene(), 2);
    sim.KeyUp(KeyCode::Backspace);
    sim.Step(2);
    EXPECT_EQ(ActiveScene(), 0);
    Open(1);
    Screen().gameObject().SendMessage("backbuttton");
    sim.Step();
    EXPECT_EQ(ActiveScene(), 0);
}

}  // namespace
