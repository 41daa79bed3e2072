// The shipped story pages open as the player wins: each win opens the next entry of its page, older
// progress kept only in "LevelOpen" opens the entries it reached, and a locked entry says which win
// opens it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/BuildOrder.h"
#include "core/StoryPageLocks.h"
#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/PageMenu.h"
#include "engine/ui/ScreenRect.h"
#include "level/GameDialogs.h"
#include "support/Game.h"
#include "support/LevelFixture.h"
#include "level/TimeController.h"
#include "support/LevelBot.h"
#include "support/StoryPlans.h"

using namespace engine;
using namespace game;
namespace bot = testing_support;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class StoryPagesProgress : public ::testing::Test, public testkit::Game {
protected:
    void SetUp() override {
        Time::SetTimeScale(1);
    }
    void TearDown() override { Time::SetTimeScale(1); }

    void OpenPages(int page = 0) {
        sim.LoadScene(scenes::kStoryPages);
        sim.Step();
        if (page == 0) return;
        sim.scene().FindObjectOfType<PageMenu>()->GoToPage(page);
        sim.Step();
    }
    GameObject* Entry(int k) { return &Get("Canvas/grid/level" + std::to_string(k)); }
    // The story levels whose entries take a tap.
    std::vector<int> OpenEntries() {
        std::vector<int> open;
        for (int k = 1; k <= 15; ++k)
            if (Entry(k)->GetComponent<Button>()->interactable) open.push_back(k);
        return open;
    }
    // The places (2 to 5) of the current page whose padlocks show.
    std::vector<int> PadlocksShown() {
        std::vector<int> places;
        for (int n = 2; n <= 5; ++n) {
            const auto shown = [&](const GameObject& o) {
                const std::string& name = o.name();
                return o.activeInHierarchy() && name.find("_Lock") != std::string::npos && name.back() == '0' + n;
            };
            const auto& objects = sim.scene().objects();
            if (std::any_of(objects.begin(), objects.end(), [&](auto& o) { return shown(*o); })) places.push_back(n);
        }
        return places;
    }
    void TapEntry(int k) {
        Tap(*Entry(k));
        Step(2);
    }
    // Picks entry k, taps "start" and plays the level that loads with its bot plan to the success
    // dialog.
    void WinFromThePages(int k, int page) {
        SCOPED_TRACE("level" + std::to_string(k));
        OpenPages(page);
        TapEntry(k);
        GameObject* start = &Get("Canvas/start");
        ASSERT_TRUE(start && start->activeInHierarchy());
        Tap(*start);
        Step(2);
        ASSERT_EQ(sim.scene().name(), "level" + std::to_string(k));
        const int scene = sim.scene().buildIndex();
        const auto& runs = bot::StoryRuns();
        const auto run = std::find_if(runs.begin(), runs.end(), [&](const bot::StoryRun& r) {
            return r.scene == scene && r.ending == bot::Ending::Success;
        });
        ASSERT_NE(run, runs.end());
        TimeController::isTimeOver = false;
        bot::LevelBot player(sim, run->plan);
        Ref<GameDialogs> dialogs = GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>();
        while (!dialogs->success->activeSelf() && Time::time() < 240) player.Step();
        ASSERT_TRUE(dialogs->success->activeSelf());
    }
    // The success dialog of the story level named `level`, loaded from the build order.
    void WinDirectly(const std::string& level) {
        sim.LoadScene(level);
        sim.Step();
        GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>()->Dia_Success();
    }
    void SetKey(std::string_view key, int value) { sim.store().SetInt(key, value); }
};

TEST_F(StoryPagesProgress, WinsFromThePagesOpenTheirNextEntriesOneByOne) {
    OpenPages();
    EXPECT_THAT(OpenEntries(), ElementsAre(1, 6, 11));
    EXPECT_THAT(PadlocksShown(), ElementsAre(2, 3, 4, 5));

    WinFromThePages(1, 0);
    OpenPages();
    EXPECT_THAT(OpenEntries(), ElementsAre(1, 2, 6, 11));
    EXPECT_THAT(PadlocksShown(), ElementsAre(3, 4, 5));

    WinFromThePages(2, 0);
    OpenPages();
    EXPECT_THAT(OpenEntries(), ElementsAre(1, 2, 3, 6, 11));
    EXPECT_THAT(PadlocksShown(), ElementsAre(4, 5));

    // A win on the second page opens that page's next entry and nothing on the first.
    WinFromThePages(6, 1);
    OpenPages(1);
    EXPECT_THAT(OpenEntries(), ElementsAre(1, 2, 3, 6, 7, 11));
    EXPECT_THAT(PadlocksShown(), ElementsAre(3, 4, 5));
    EXPECT_EQ(sim.store().GetInt("LevelOpenSuv_lvl1"), 1);
    EXPECT_EQ(sim.store().GetInt("LevelOpenSuv_lvl2"), 1);
    EXPECT_EQ(sim.store().GetInt("LevelOpenZoom_lvl1"), 1);
    EXPECT_EQ(sim.store().GetInt("LevelOpen"), 7);
}

// Each win sets exactly the key of the entry after it on its page; a page's last entry and the
// levels after the pages set none. A key that opens nothing stands for progress written since, so
// that "LevelOpen" carries nothing over.
TEST_F(StoryPagesProgress, EveryWinSetsOnlyTheKeyOfTheNextEntryOnItsPage) {
    for (int k = 1; k <= 20; ++k) {
        const std::string level = "level" + std::to_string(k);
        SCOPED_TRACE(level);
        for (const StoryPageLock& lock : kStoryPageLocks) SetKey(lock.key, 0);
        SetKey("LevelOpenBoos_lvl5", 1);
        WinDirectly(level);
        OpenPages();
        std::vector<int> expected = {1, 6, 11};
        if (const StoryPageLock* next = StoryPageLockOf("level" + std::to_string(k + 1)); next && next->openedBy == level)
            expected.push_back(k + 1);
        std::sort(expected.begin(), expected.end());
        EXPECT_THAT(OpenEntries(), ElementsAreArray(expected));
    }
}

// "LevelOpen" = v opens story levels 1 to v on the selection screen; a store from before the pages'
// keys were written opens the same entries on the pages, once.
TEST_F(StoryPagesProgress, ProgressKeptOnlyInLevelOpenOpensTheEntriesItReached) {
    struct Case {
        int levelOpen;
        std::vector<int> open;
    } cases[] = {
        {0, {1, 6, 11}},
        {1, {1, 6, 11}},
        {2, {1, 2, 6, 11}},
        {7, {1, 2, 3, 4, 5, 6, 7, 11}},
        {13, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("LevelOpen " + std::to_string(c.levelOpen));
        for (const StoryPageLock& lock : kStoryPageLocks) SetKey(lock.key, 0);
        SetKey("LevelOpen", c.levelOpen);
        OpenPages();
        EXPECT_THAT(OpenEntries(), ElementsAreArray(c.open));
        OpenPages();  // and again the next time
        EXPECT_THAT(OpenEntries(), ElementsAreArray(c.open));
    }
}

TEST_F(StoryPagesProgress, OlderProgressCarriesOverOnlyWhileNoPageKeyIsSet) {
    // Keys written since: "LevelOpen" no longer opens anything by itself.
    SetKey("LevelOpen", 7);
    SetKey("LevelOpenZoom_lvl1", 1);
    OpenPages();
    EXPECT_THAT(OpenEntries(), ElementsAre(1, 6, 7, 11));
}

TEST_F(StoryPagesProgress, AWinCarriesOverOlderProgressFromBeforeItsOwnRaise) {
    // An old store, then a win before the pages were ever opened: both show.
    SetKey("LevelOpen", 8);
    WinDirectly("level8");
    OpenPages();
    EXPECT_THAT(OpenEntries(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 11));

    // A first win on the second page raises "LevelOpen" to 7, which is not older progress.
    for (const StoryPageLock& lock : kStoryPageLocks) SetKey(lock.key, 0);
    SetKey("LevelOpen", 1);
    WinDirectly("level6");
    OpenPages();
    EXPECT_THAT(OpenEntries(), ElementsAre(1, 6, 7, 11));
}

TEST_F(StoryPagesProgress, KeysOnlyGoUp) {
    SetKey("LevelOpenSuv_lvl1", 3);  // whatever wrote it, a win leaves it
    SetKey("LevelOpenSuv_lvl2", 1);
    WinDirectly("level1");
    WinDirectly("level2");
    EXPECT_EQ(sim.store().GetInt("LevelOpenSuv_lvl1"), 3);
    EXPECT_EQ(sim.store().GetInt("LevelOpenSuv_lvl2"), 1);
}

TEST_F(StoryPagesProgress, ATapOnALockedEntrySaysWhichWinOpensIt) {
    SetKey("LevelOpenSuv_lvl1", 1);
    OpenPages();
    auto shown = [&] { return Get("Canvas/lockNote/note").activeInHierarchy(); };
    auto says = [&] { return Get("Canvas/lockNote/note").GetComponent<TextMesh>()->text; };
    EXPECT_FALSE(shown());

    TapEntry(3);
    EXPECT_TRUE(shown());
    EXPECT_EQ(says(), "Win Level 2 to open Level 3");
    EXPECT_TRUE(Get("Canvas/grid").activeInHierarchy());  // no mission panel for a locked entry
    sim.Advance(2.4);
    EXPECT_TRUE(shown());
    sim.Advance(0.2);
    EXPECT_FALSE(shown());

    // An open entry opens its panel, which takes the note away.
    TapEntry(4);
    EXPECT_TRUE(shown());
    TapEntry(2);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(Get("Canvas/panels/m2").activeInHierarchy());

    // A drag that starts on a locked entry says nothing, whether it is too short to turn the page
    // (and stays on the entry) or a swipe.
    struct Drag {
        float pixels;
        int page;
    } drags[] = {{60, 1}, {200, 2}};
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.pixels);
        OpenPages(1);
        const glm::vec2 from = Entry(9)->GetComponent<ScreenRect>()->centerPixels() + ScreenRect::ReferenceToPixels({d.pixels / 2, 0});
        const glm::vec2 to = from - ScreenRect::ReferenceToPixels({d.pixels, 0});
        sim.PointerDown(from);
        sim.Step();
        sim.MovePointer(to);
        sim.PointerUp(to);
        sim.Step(2);
        EXPECT_FALSE(shown());
        EXPECT_EQ(sim.scene().FindObjectOfType<PageMenu>()->currentPage(), d.page);
    }

    TapEntry(15);
    EXPECT_EQ(says(), "Win Level 14 to open Level 15");
}

// The focus keys (and the pad) reach a locked entry as they reach an open one, and Return on it
// shows its note as a tap does.
TEST_F(StoryPagesProgress, TheFocusKeysReachALockedEntryAndReturnShowsItsNote) {
    OpenPages();
    Key(KeyCode::Right);  // shows the focus on level 1
    Key(KeyCode::Right);
    const auto ring = FocusNavigator::ring();
    ASSERT_TRUE(ring);
    EXPECT_LT(glm::distance(ring->centre, Entry(2)->GetComponent<ScreenRect>()->centerPixels()), 2.0f);
    Key(KeyCode::Return);
    Step();
    EXPECT_TRUE(Get("Canvas/lockNote/note").activeInHierarchy());
    EXPECT_EQ(Get("Canvas/lockNote/note").GetComponent<TextMesh>()->text, "Win Level 1 to open Level 2");
    EXPECT_TRUE(Get("Canvas/grid").activeInHierarchy());
    EXPECT_FALSE(Entry(2)->GetComponent<Button>()->interactable);
    // The entries of the pages not shown are no stops: the focus ends at the page's last entry.
    for (int k = 0; k < 5; ++k) Key(KeyCode::Right);
    ASSERT_TRUE(FocusNavigator::ring());
    EXPECT_LT(glm::distance(FocusNavigator::ring()->centre, Entry(5)->GetComponent<ScreenRect>()->centerPixels()), 2.0f);
}

}  // namespace
