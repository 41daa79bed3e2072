// A player's walk through the shipped menus, headless: every step is a tap on what the screen
// shows (a 3D button through the camera that draws it, or an on-screen button's rect), the phone's
// back key, or a swipe; the level in between is played by the autoplay bot.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "core/BuildOrder.h"
#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenRect.h"
#include "hero/HeroController.h"
#include "level/LevelFrame.h"
#include "level/TimeController.h"
#include "support/LevelBot.h"
#include "support/StoryPlans.h"

using namespace engine;
using namespace game;
namespace bot = testing_support;

namespace {

class MenuWalk : public ::testing::Test {
protected:
    void SetUp() override {
        level_testing::InstallTestAdverts();
        Time::SetTimeScale(1);
        ASSERT_TRUE(RegisterBuildOrder(sim.engine()).empty());
    }
    void TearDown() override { Time::SetTimeScale(1); }

    void Open(int index) {
        sim.LoadScene(index);
        sim.Step();
    }
    int Scene() { return sim.scene().buildIndex(); }
    std::string SceneName() { return sim.scene().name(); }

    // Any object of the scene by path, shown or hidden.
    GameObject* Object(const std::string& path) {
        for (auto& o : sim.scene().objects())
            if (o->name() == path.substr(path.rfind('/') + 1) && PathOf(*o) == path) return o.get();
        ADD_FAILURE() << "no object " << path << " in scene " << Scene();
        return nullptr;
    }
    static std::string PathOf(GameObject& o) {
        std::string path = o.name();
        for (Transform* p = o.transform().parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
        return path;
    }
    bool Shown(const std::string& path) {
        GameObject* o = Object(path);
        return o && o->activeInHierarchy();
    }

    // A finger on a 3D object, seen through the main camera; then a few frames for what it starts.
    void Tap(const std::string& path, int framesAfter = 2) {
        GameObject* o = Object(path);
        if (!o) return;
        sim.Tap(glm::vec2(Camera::main()->WorldToScreenPoint(o->transform().position())));
        sim.Step(framesAfter);
    }
    // A finger on an on-screen button, in the middle of its rect.
    void TapButton(const std::string& path) {
        GameObject* o = Object(path);
        if (!o) return;
        sim.Tap(o->GetComponent<ScreenRect>()->centerPixels());
        sim.Step(2);
    }
    void PressBack() {
        sim.KeyDown(KeyCode::Backspace);
        sim.Step();
        sim.KeyUp(KeyCode::Backspace);
        sim.Step(2);
    }
    // A swipe to the left along the top of the rect of `path` (above the page's buttons): the
    // page menu moves to its next page.
    void SwipeLeft(const std::string& path) {
        const ScreenRect& rect = *Object(path)->GetComponent<ScreenRect>();
        const glm::vec2 from = rect.centerPixels() + ScreenRect::ReferenceToPixels({200, rect.size.y / 2 - 8});
        const glm::vec2 to = from - ScreenRect::ReferenceToPixels({300, 0});
        sim.PointerDown(from);
        sim.Step();
        sim.MovePointer(to);
        sim.Step();
        sim.PointerUp(to);
        sim.Step(30);
    }

    // Waits (at most 10 s of game time) for the level's mission dialog and taps "play".
    void TapPlay() {
        const double until = Time::time() + 10;
        while (!GameObject::Find("dialogs/MD/play") && Time::time() < until) sim.Step();
        ASSERT_TRUE(GameObject::Find("dialogs/MD/play")) << "no \"play\" in scene " << Scene();
        Tap("dialogs/MD/play", 30);
    }

    // The level-selection screen: level button k (1 … 20) can be pressed, and its lock is hidden.
    bool LevelOpen(int k) {
        GameObject* b = Object("Canvas/level" + std::to_string(k));
        return b && b->GetComponent<Button>()->interactable && !b->transform().GetChild(0)->gameObject().activeSelf();
    }

    Simulation sim;
};

const bot::StoryRun& RunOf(int scene) {
    const auto& runs = bot::StoryRuns();
    return *std::find_if(runs.begin(), runs.end(), [&](const bot::StoryRun& r) {
        return r.scene == scene && r.ending == bot::Ending::Success;
    });
}

TEST_F(MenuWalk, FromTheMainMenuThroughAWonLevelAndNextBackToTheSelectionWithTheNextLevelOpen) {
    Open(scenes::kMainMenu);
    Tap("Canvas/play", 40);
    ASSERT_EQ(Scene(), scenes::kLevelSelection);
    sim.Step();
    EXPECT_TRUE(LevelOpen(1));
    EXPECT_FALSE(LevelOpen(2));
    TapButton("Canvas/level2");  // locked: nothing happens
    ASSERT_EQ(Scene(), scenes::kLevelSelection);
    TapButton("Canvas/level1");
    ASSERT_EQ(Scene(), scenes::kFirstStoryLevel);

    // The bot plays story level 1 to its success dialog.
    TimeController::isTimeOver = false;
    {
        bot::LevelBot player(sim, RunOf(scenes::kFirstStoryLevel).plan);
        while (!Shown("dialogs/success") && Time::time() < 200) player.Step();
    }
    ASSERT_TRUE(Shown("dialogs/success")) << "kills " << HeroController::KilledEnemyCount;
    EXPECT_EQ(sim.store().GetInt("myCash", 0), 500);
    EXPECT_EQ(sim.store().GetInt("LevelOpen", 0), 2);

    Tap("dialogs/success/Button_next");
    ASSERT_EQ(Scene(), scenes::kFirstStoryLevel + 1);
    EXPECT_EQ(SceneName(), "level2");

    // The back key acts once the level is playing.
    TapPlay();
    PressBack();
    ASSERT_EQ(Scene(), scenes::kLevelSelection);
    sim.Step();
    EXPECT_TRUE(LevelOpen(1));
    EXPECT_TRUE(LevelOpen(2));
    for (int k = 3; k <= 20; ++k) EXPECT_FALSE(LevelOpen(k)) << "level " << k;
    TapButton("Canvas/level3");
    EXPECT_EQ(Scene(), scenes::kLevelSelection);
    TapButton("Canvas/level2");
    EXPECT_EQ(Scene(), scenes::kFirstStoryLevel + 1);

    // From the level selection the back key leads to the main menu.
    Open(scenes::kLevelSelection);
    PressBack();
    EXPECT_EQ(Scene(), scenes::kMainMenu);
}

// The story pages: a level is picked by a tap, "start" loads it by name; a locked level is not
// picked. Page 2's levels are reached by a swipe.
TEST_F(MenuWalk, TheStoryPagesLoadTheLevelsTheirKeysOpen) {
    struct Case {
        const char* key;  // a saved key set to 1, or none
        bool swipe;       // to the second page first
        const char* level;
        const char* loads;  // the scene name that loads, or none
    } cases[] = {
        {nullptr, false, "level1", "level1"},
        {nullptr, false, "level2", nullptr},
        {"LevelOpenSuv_lvl1", false, "level2", "level2"},
        {"LevelOpenSuv_lvl1", false, "level3", nullptr},
        {nullptr, true, "level6", "level6"},
        {nullptr, true, "level7", nullptr},
        {"LevelOpenZoom_lvl1", true, "level7", "level7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.key ? std::string(" with ") + c.key : ""));
        sim.store().SetInt("LevelOpenSuv_lvl1", 0);
        sim.store().SetInt("LevelOpenZoom_lvl1", 0);
        if (c.key) sim.store().SetInt(c.key, 1);
        Open(scenes::kStoryPages);
        if (c.swipe) SwipeLeft("Canvas/pages");
        TapButton(std::string("Canvas/grid/") + c.level);
        if (Shown("Canvas/start")) Tap("Canvas/start");
        if (c.loads) {
            EXPECT_EQ(SceneName(), c.loads);
        } else {
            EXPECT_EQ(Scene(), scenes::kStoryPages);
        }
    }
}

// The picture menus load by the saved "levels": the first by its count, the second by the name of
// the picture tapped; a locked picture loads nothing.
TEST_F(MenuWalk, ThePictureMenusLoadTheirUnlockedLevels) {
    struct Case {
        int scene;
        int levels;
        const char* picture;
        std::optional<int> loads;  // scene index, or none
    } cases[] = {
        {scenes::kPictureMenu, 0, "Canvas/pictures/picture0", 3},
        {scenes::kPictureMenu, 1, "Canvas/pictures/picture1", std::nullopt},
        {scenes::kPictureMenu, 2, "Canvas/pictures/picture1", 4},
        {scenes::kPictureMenu2, 0, "Canvas/levels/level1", 3},
        {scenes::kPictureMenu2, 1, "Canvas/levels/level2", std::nullopt},
        {scenes::kPictureMenu2, 3, "Canvas/levels/level3", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " with levels " + std::to_string(c.levels));
        sim.store().SetInt("levels", c.levels);
        Open(c.scene);
        Tap(c.picture);
        EXPECT_EQ(Scene(), c.loads.value_or(c.scene));
        if (c.scene == scenes::kPictureMenu && !c.loads) {
            EXPECT_TRUE(Shown("Canvas/lockedDialogue"));
        }
    }
}

// Every menu's way back lands where a player expects it.
TEST_F(MenuWalk, EveryMenusBackButtonLeadsBack) {
    struct Case {
        int scene;
        const char* back;
        int loads;
    } cases[] = {
        {scenes::kLevelSelection, "Canvas/back", scenes::kMainMenu},
        {scenes::kStoryPages, "Canvas/back", scenes::kHub},
        {scenes::kPictureMenu, "Canvas/back", scenes::kStoryPages},
        {scenes::kPictureMenu2, "Canvas/back", scenes::kPictureMenu},
        {scenes::kWeaponShop, "Canvas/back", scenes::kMainMenu},
        {scenes::kMachineShop, "Canvas/Back", scenes::kWeaponShop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene));
        Open(c.scene);
        if (Object(c.back)->GetComponent<ScreenRect>()) TapButton(c.back);
        else Tap(c.back);
        EXPECT_EQ(Scene(), c.loads);
    }
}

// The weapon shop unlocks weapon 1 above 2500 score, the machine shop lets a machine be chosen
// while the cash reaches its price; neither spends anything.
TEST_F(MenuWalk, TheShopsLockAndUnlockByScoreAndCash) {
    struct WeaponCase {
        int score;
        bool unlocks;
    } weapons[] = {{2499, false}, {2500, false}, {2501, true}, {9000, true}};
    for (const WeaponCase& c : weapons) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        sim.store().SetInt("Score", c.score);
        sim.store().SetInt("Gun1", 0);
        Open(scenes::kWeaponShop);
        Tap("Canvas/right");
        EXPECT_TRUE(Shown("Canvas/guns/gun1"));
        Tap("Canvas/buy");
        EXPECT_EQ(sim.store().GetInt("Gun1", 0), c.unlocks ? 1 : 0);
        EXPECT_EQ(sim.store().GetInt("Score", 0), c.score);
        Tap("Canvas/Select");
        EXPECT_EQ(Scene(), scenes::kMachineShop);
    }

    struct MachineCase {
        int machine;  // 2 … 4, reached by tapping "left"
        int cash;
        bool selectable;
        const char* price;
    } machines[] = {
        {2, 299, false, "300 $"},   {2, 300, true, nullptr},     {2, 301, true, nullptr},
        {3, 999, false, "1000 $"},  {3, 1000, true, nullptr},    {3, 5000, true, nullptr},
        {4, 1999, false, "2000 $"}, {4, 2000, true, nullptr},    {4, 2001, true, nullptr},
    };
    for (const MachineCase& c : machines) {
        SCOPED_TRACE("machine " + std::to_string(c.machine) + ", cash " + std::to_string(c.cash));
        sim.store().SetInt("myCash", c.cash);
        Open(scenes::kMachineShop);
        for (int m = 1; m < c.machine; ++m) Tap("Canvas/left");
        EXPECT_EQ(Shown("Canvas/textLocked"), !c.selectable);
        EXPECT_EQ(Shown("Canvas/prizeObj"), !c.selectable);
        if (c.price) {
            EXPECT_EQ(Object("Canvas/prizeObj/prices")->GetComponent<TextMesh>()->text, c.price);
        }
        Tap("Canvas/Select");
        EXPECT_EQ(Scene(), c.selectable ? scenes::kBonusYard : scenes::kMachineShop);
        EXPECT_EQ(sim.store().GetInt("myCash", 0), c.cash);
    }
}

}  // namespace
