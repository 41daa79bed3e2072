/*
 * Builds two picture menus by hand, scene 25 around LevelSelectionSceneScript and scene 26 around
 * Levels, and plays them by tapping sprites by name. SetUp registers the scenes and the empty ones
 * they lead to. A test then opens a menu, taps, and reads the result from the scene index, the
 * objects that show and the stored "levels" value. Where a test chooses "levels" itself, it stores
 * the value before opening the menu.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "menus/LevelSelectionSceneScript.h"
#include "menus/Levels.h"
#include "support/MenuFixture.h"

using namespace engine;
using namespace game;
using namespace menus_testing;

namespace {

class PictureMenus : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        sim.AddScene(25, "PictureMenu", [](Scene& s) {
            GameObject& cam = AddMainCamera(s);
            auto& menu = cam.AddComponent<LevelSelectionSceneScript>();
            for (int i = 0; i < 3; ++i) {
                menu.LevelPictures.push_back(&AddSprite(s, "picture" + std::to_string(i), -3.0f + 3 * i, 2));
                menu.Locks.push_back(&s.CreateObject("lock" + std::to_string(i)));
                // Hidden from the start, so a lock that shows later was turned on by the menu.
                menu.Locks.back()->SetActive(false);
            }
            GameObject& dialog = s.CreateObject("lockedDialog");
            // A child of the dialog, so it shows and hides together with it.
            AddSprite(s, "dialogClose", 0, -2, &dialog.transform());
            dialog.SetActive(false);
            menu.levelLockedDialogue = &dialog;
            menu.Backbutton = &AddSprite(s, "back", -4, -4);
            menu.loading = &s.CreateObject("loading");
            menu.loading->SetActive(false);
        });
        sim.AddScene(26, "PictureMenu2", [](Scene& s) {
            GameObject& cam = AddMainCamera(s);
            auto& menu = cam.AddComponent<Levels>();
            for (int i = 0; i < 3; ++i) {
                GameObject& level = AddSprite(s, "level" + std::to_string(i + 1), -3.0f + 3 * i, 2);
                // Off from the start, so an entry that takes a tap was opened by Levels itself.
                level.GetComponent<BoxCollider>()->SetEnabled(false);
                menu.levels.push_back(&level);
                menu.locked.push_back(&s.CreateObject("locked" + std::to_string(i)));
            }
            menu.buttonBack = &AddSprite(s, "back", -4, -4);
            menu.loading = &s.CreateObject("loading");
            menu.loading->SetActive(false);
        });
        // Scene 3 is where the first picture leads, and 24 is where "back" leads from 25.
        AddEmptyScenes({3, 24});
        AddEmptyScene(4, "level2");
    }
    void Open(int index) {
        sim.LoadScene(index);
        sim.Step();
    }
};

TEST_F(PictureMenus, TheFirstPictureLoadsItsLevelAndTheOthersOpenTheLockedDialog) {
    Open(25);
    // The test stores nothing beforehand; the 1 comes from opening the menu.
    EXPECT_EQ(sim.store().GetInt("levels"), 1);
    EXPECT_FALSE(Shown("lock0"));
    EXPECT_TRUE(Shown("lock1") && Shown("lock2"));

    Tap("picture2");
    EXPECT_TRUE(Shown("lockedDialog") && Shown("dialogClose"));
    // While the dialog is open, pictures and back ignore taps.
    Tap("picture0");
    Tap("back");
    // One more frame, so that a load wrongly asked for by those taps would show in the scene
    // index.
    sim.Step();
    EXPECT_EQ(sceneIndex(), 25);
    Tap("dialogClose");
    EXPECT_FALSE(Shown("lockedDialog"));
    EXPECT_FALSE(sim.scene().FindObjectOfType<LevelSelectionSceneScript>()->IsShowLevelLockDialogue);

    Tap("picture0");
    EXPECT_EQ(sceneIndex(), 3);
}

TEST_F(PictureMenus, BackLeavesOneSceneBackWhileNoDialogIsOpen) {
    Open(25);
    Tap("back");
    EXPECT_EQ(sceneIndex(), 24);
}

TEST_F(PictureMenus, LevelsOpensTheUnlockedEntriesAndLoadsByTheHitObjectsName) {
    struct Case {
        int stored, open;
    } cases[] = {{0, 1}, {2, 2}, {9, 3}};  // more than there are opens every entry
    // With 2 stored, i = 0 and 1 have their colliders on and i = 2 keeps its lock; 0 still opens
    // the first entry.
    for (const Case& c : cases) {
        sim.store().SetInt("levels", c.stored);
        Open(26);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Find("level" + std::to_string(i + 1))->GetComponent<BoxCollider>()->enabled(), i < c.open);
            EXPECT_EQ(Shown("locked" + std::to_string(i)), i >= c.open);
        }
    }
    // The last row left all three entries open, so a lower value and a fresh opening are needed to
    // get a locked "level3".
    sim.store().SetInt("levels", 2);
    Open(26);
    Tap("level3");  // locked: its collider is off, nothing is hit
    EXPECT_EQ(sceneIndex(), 26);
    Tap("level2");
    EXPECT_EQ(sim.scene().name(), "level2");
    Open(26);
    Tap("back");
    EXPECT_EQ(sceneIndex(), 25);
}

TEST_F(PictureMenus, LevelsShowsTheExitDialogOnTheBackKey) {
    Open(26);
    ReleaseBack();
    EXPECT_TRUE(ExitDialogShowing());
}

}  // namespace
