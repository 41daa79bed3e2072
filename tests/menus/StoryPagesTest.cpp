/*
 * Puts together a story page scene with LevelSelection on the camera and PageMenu and buttons on
 * the pages object, then checks how picks, stored keys and page turns change it. The
 * "LevelOpen..." keys decide which entries are interactable and which padlocks show, so a test
 * stores them before Open. A pick opens a panel and sets a static flag, and "start" goes by those
 * flags. Closing a panel leaves its flag set; opening the scene clears it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/PageMenu.h"
#include "menus/LevelSelection.h"
#include "support/MenuFixture.h"
#include "menus/buttons.h"

using namespace engine;
using namespace game;
using namespace menus_testing;
using ::testing::ElementsAre;

namespace {

// Sets a reference field by its registered name, as a scene file does.
template <class T>
void SetRef(T& component, const std::string& field, GameObject& target) {
    // The field is found by its text name, and the cast below takes for granted that it is a
    // Ref<GameObject>.
    const FieldInfo* info = TypeInfoOf<T>().FindField(field);
    // Ends only this helper, before the null would be used; the calling test carries on.
    ASSERT_NE(info, nullptr) << field;
    *static_cast<Ref<GameObject>*>(info->address(component)) = &target;
}

class StoryPages : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        sim.AddScene(24, "StoryPages", [](Scene& s) {
            GameObject& cam = AddMainCamera(s);
            auto& sel = cam.AddComponent<LevelSelection>();
            GameObject& grid = s.CreateObject("grid");
            sel.lvl = &grid;
            for (int k = 1; k <= 15; ++k) {
                // Five entries to a row, one row for each page: level7 has column 1 and row 1 by
                // whole-number division, so it sits at (-3, 2).
                GameObject& b = AddLevelButton(s, "level" + std::to_string(k), -4.0f + (k - 1) % 5, 3.0f - (k - 1) / 5);
                b.GetComponent<Button>()->interactable = (k - 1) % 5 == 0;  // each page's first level
                sel.levels.push_back(&b);
            }
            // There are sixteen panels "m" but only fifteen texts "ms", hence the check for k < 16
            // here and below.
            for (int k = 1; k <= 16; ++k) {
                SetRef(sel, "m" + std::to_string(k), s.CreateObject("m" + std::to_string(k)));
                if (k < 16) SetRef(sel, "ms" + std::to_string(k), s.CreateObject("ms" + std::to_string(k)));
            }
            sel.close = &AddSprite(s, "close", 3, -3);
            sel.start = &AddSprite(s, "start", 4, -3);
            sel.back = &AddSprite(s, "back", -4, -3);
            sel.loading = &s.CreateObject("loading");
            for (auto* o : {"loading", "close", "start"}) s.Find(o)->SetActive(false);
            // Everything a pick can open starts hidden, so a panel that shows in a test was opened
            // by the pick.
            for (int k = 1; k <= 16; ++k) {
                s.Find("m" + std::to_string(k))->SetActive(false);
                if (k < 16) s.Find("ms" + std::to_string(k))->SetActive(false);
            }

            GameObject& pages = s.CreateObject("pages");
            pages.AddComponent<PageMenu>();
            for (int p = 0; p < 3; ++p) s.CreateObject("page" + std::to_string(p), &pages.transform());
            auto& locks = pages.AddComponent<buttons>();
            for (int p = 0; p < 3; ++p)
                for (int i = 1; i <= 5; ++i) {
                    std::string name = "button0" + std::to_string(p) + "_" + std::to_string(i);
                    SetRef(locks, name, s.CreateObject(name));
                }
            // Each page uses two sets of padlocks: page p shows sets 2p and 2p + 1, so page 1 has
            // button02 and button03. Numbering starts at 2 because the first level of a page is
            // never locked.
            for (int set = 0; set < 6; ++set)
                for (int i = 2; i <= 5; ++i) {
                    std::string name = "button0" + std::to_string(set) + "_Lock" + std::to_string(i);
                    SetRef(locks, name, s.CreateObject(name));
                }
        });
        // The hub is 1, and 23 is one scene before the pages. The level scenes below sit two above
        // their number, so level3 is scene 5.
        AddEmptyScenes({1, 23});
        AddEmptyScene(5, "level3");
        AddEmptyScene(7, "level5");
    }
    void Open() {
        sim.LoadScene(24);
        sim.Step();
    }
    void GoToPage(int p) {
        sim.scene().FindObjectOfType<PageMenu>()->GoToPage(p);
        sim.Step();
    }
    // Runs a camera method by its name without a tap, which also works while the matching button
    // is hidden.
    void Call(const char* method) { GameObject::Find("Main Camera")->SendMessage(method); }
    // Picks "level3", closes its panel and picks "level5".
    void PickThreeCloseFive() {
        Open();
        Tap("level3");
        EXPECT_TRUE(Shown("m3"));
        EXPECT_FALSE(Shown("ms3"));  // a tap shows the panel; the page's button also shows the text
        EXPECT_TRUE(Shown("close") && Shown("start"));
        EXPECT_FALSE(Shown("grid") || Shown("back"));
        Tap("close");
        EXPECT_FALSE(Shown("m3") || Shown("close") || Shown("start"));
        EXPECT_TRUE(Shown("grid") && Shown("back"));
        // Closing the first panel did not withdraw its pick, so from here two levels are picked at
        // once.
        Tap("level5");
        EXPECT_TRUE(Shown("m5"));
        EXPECT_TRUE(LevelSelection::l3 && LevelSelection::l5);
    }
    std::vector<int> Enabled() {
        std::vector<int> out;
        for (int k = 1; k <= 15; ++k)
            if (Find("level" + std::to_string(k))->GetComponent<Button>()->interactable) out.push_back(k);
        return out;
    }
    // Lists padlocks in the order of the scene's objects, which is the order SetUp creates them
    // in; the ElementsAre checks rely on it.
    std::vector<std::string> ShownLocks() {
        std::vector<std::string> out;
        for (auto& o : sim.scene().objects())
            if (o->name().find("_Lock") != std::string::npos && o->activeInHierarchy()) out.push_back(o->name());
        return out;
    }
};

TEST_F(StoryPages, PickingAndClosingKeepsEveryFlagAndStartLoadsTheLowest) {
    PickThreeCloseFive();
    // Drops the requests made while opening the scene, so that only those caused by "start" are
    // compared.
    sim.log().Clear();
    Tap("start");
    // Both l3 and l5 are set, yet the tap asks for just the lower level.
    EXPECT_THAT(LoadRequests(), ElementsAre("LoadScene(5) \"level3\""));
    EXPECT_EQ(sim.scene().name(), "level3");
}

TEST_F(StoryPages, StartFuncRequestsEveryPickedLevelInOrder) {
    PickThreeCloseFive();
    sim.log().Clear();
    // Called directly, the method asks for both picked levels, unlike the tap on "start".
    Call("start_func");
    EXPECT_TRUE(Shown("loading"));
    EXPECT_THAT(LoadRequests(), ElementsAre("LoadScene(5) \"level3\"", "LoadScene(7) \"level5\""));
}

TEST_F(StoryPages, FlagsClearWhenThePagesComeAliveAndStartWithoutAPickLoadsNothing) {
    // Set before the scene opens, as a pick left over from an earlier visit would be.
    LevelSelection::l7 = true;
    Open();
    EXPECT_FALSE(LevelSelection::l7);
    Tap("start");  // hidden: its collider takes no tap
    Call("start_func");
    // Gives a load that was wrongly asked for a frame to take place.
    sim.Step();
    EXPECT_EQ(sceneIndex(), 24);
}

TEST_F(StoryPages, ButtonsShowPanelAndTextAndCloseFuncHidesBoth) {
    Open();
    // The button method shows the panel together with its text, where a tap on the entry shows the
    // panel alone.
    Call("button12");
    EXPECT_TRUE(Shown("m12"));
    EXPECT_TRUE(Shown("ms12"));
    EXPECT_TRUE(LevelSelection::l12);
    Call("close_func");
    EXPECT_FALSE(Shown("m12"));
    EXPECT_FALSE(Shown("ms12"));
    EXPECT_TRUE(Shown("back"));
    EXPECT_TRUE(LevelSelection::l12);
}

TEST_F(StoryPages, WithNoKeysOnlyFirstLevelsAreOpenAndEveryLockShows) {
    Open();
    EXPECT_THAT(Enabled(), ElementsAre(1, 6, 11));
    EXPECT_THAT(ShownLocks(), ElementsAre("button00_Lock2", "button00_Lock3", "button00_Lock4", "button00_Lock5",
                                          "button01_Lock2", "button01_Lock3", "button01_Lock4", "button01_Lock5"));
    // Buttons of the current page show while those of the next page are hidden.
    EXPECT_TRUE(Shown("button00_1"));
    EXPECT_FALSE(Shown("button01_1"));
}

TEST_F(StoryPages, EachPagesLevelsAndLocksFollowItsKeys) {
    // A key's number n opens entry n + 1 of its page: Suv 2 opens level 3, Zoom 1 opens level 7
    // and Boos 4 opens level 15. Boos 5 would point past the page's fifth entry.
    sim.store().SetInt("LevelOpenSuv_lvl2", 1);
    sim.store().SetInt("LevelOpenZoom_lvl1", 1);
    sim.store().SetInt("LevelOpenBoos_lvl4", 1);
    sim.store().SetInt("LevelOpenBoos_lvl5", 1);  // opens nothing
    Open();
    EXPECT_THAT(Enabled(), ElementsAre(1, 3, 6, 7, 11, 15));
    // The lock number is the entry's place on the page, so with level 3 open Lock3 is gone from
    // both sets.
    EXPECT_THAT(ShownLocks(), ElementsAre("button00_Lock2", "button00_Lock4", "button00_Lock5", "button01_Lock2",
                                          "button01_Lock4", "button01_Lock5"));
    GoToPage(1);
    // Level 7 is the second entry of this page, so Lock2 is the one gone from both sets.
    EXPECT_THAT(ShownLocks(), ElementsAre("button02_Lock3", "button02_Lock4", "button02_Lock5", "button03_Lock3",
                                          "button03_Lock4", "button03_Lock5"));
    EXPECT_TRUE(Shown("button01_5"));
    EXPECT_FALSE(Shown("button00_1"));
    GoToPage(2);
    // Level 15 is the fifth entry, which removes Lock5 from both sets.
    EXPECT_THAT(ShownLocks(), ElementsAre("button04_Lock2", "button04_Lock3", "button04_Lock4", "button05_Lock2",
                                          "button05_Lock3", "button05_Lock4"));
}

TEST_F(StoryPages, BackGoesToTheHubAndBackBtnOneSceneBack) {
    Open();
    Tap("back");
    EXPECT_EQ(sceneIndex(), 1);
    Open();
    Call("Back_btn");
    // The direct call only asks for the load; the step lets it happen.
    sim.Step();
    EXPECT_EQ(sceneIndex(), 23);
}

TEST_F(StoryPages, TheBackKeyShowsTheExitDialogAndStaysOnThePages) {
    Open();
    // Unlike the "back" sprite, the key leaves the scene loaded and only brings up the dialog.
    ReleaseBack();
    EXPECT_TRUE(ExitDialogShowing());
    EXPECT_EQ(sceneIndex(), 24);
}

}  // namespace
