/*
 * Turns the pages of a three-page menu by swipes, by a button and by direct calls, with the time
 * scale at 0 throughout. PagesScene builds the menu and a button beside it that calls NextPage.
 * The current page changes at once, while the scroll position slides after it over several frames.
 */
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageMenu.h"
#include "support/Recorder.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using namespace testing_support;
using namespace ui_testing;

namespace {

struct PagesScene {
    Simulation sim;
    Ref<PageMenu> menu;
    PagesScene() {
        LoadOneScene(sim, [&](Scene& s) {
            GameObject& o = MakeUiObject(s, "Pages", {640, 360}, {1000, 500});
            for (const char* page : {"Page1", "Page2", "Page3"}) s.CreateObject(page, &o.transform());
            menu = &o.AddComponent<PageMenu>();
            GameObject& next = MakeUiObject(s, "Next", {1200, 360}, {60, 60});
            Button& b = next.AddComponent<Button>();
            b.target = &o;
            b.method = "NextPage";
        });
    }
    // Steps after the press, the halfway move and the release, so the menu meets each in a frame
    // of its own.
    void Swipe(glm::vec2 from, glm::vec2 to) {
        sim.PointerDown(from);
        sim.Step();
        sim.MovePointer((from + to) * 0.5f);
        sim.Step();
        sim.PointerUp(to);
        sim.Step();
    }
};

TEST(PageMenu, SwipesAndButtonsTurnPagesWithinRangeWhileTimeStands) {
    PagesScene scene;
    Time::SetTimeScale(0);
    // The rows share one scene, so each starts on the page the row before left. The menu spans x
    // from 140 to 1140, which puts a start at 50 outside it. A swipe of 50 pixels is too short,
    // one of 300 is enough.
    struct Step {
        const char* what;
        glm::vec2 from, to;
        int page;
    } steps[] = {
        {"swipe right on the first page", {400, 360}, {700, 360}, 0},
        {"swipe left", {700, 360}, {400, 360}, 1},
        {"too short a swipe", {700, 360}, {650, 360}, 1},
        {"swipe left to the last page", {700, 360}, {300, 360}, 2},
        {"swipe left past the last page", {700, 360}, {300, 360}, 2},
        {"swipe right", {300, 360}, {700, 360}, 1},
        {"swipe that starts outside the menu", {50, 360}, {700, 360}, 1},
    };
    for (const Step& s : steps) {
        scene.Swipe(s.from, s.to);
        EXPECT_EQ(scene.menu->currentPage(), s.page) << s.what;
    }
    scene.sim.Tap({1200, 360});  // the next button, bound by name
    EXPECT_EQ(scene.menu->currentPage(), 2);
    Time::SetTimeScale(1);
}

TEST(PageMenu, TheMenuSlidesToTheCurrentPageInRealTime) {
    PagesScene scene;
    Time::SetTimeScale(0);
    scene.menu->GoToPage(2);
    scene.sim.Step(15);  // 0.25 s: one page of two
    EXPECT_NEAR(scene.menu->scroll(), 1.0f, 0.05f);
    scene.sim.Step(30);
    // Half a second more is longer than the remaining page needs, so the slide must stop exactly
    // on 2.
    EXPECT_FLOAT_EQ(scene.menu->scroll(), 2.0f);
    // A page below the range is clamped to the first.
    scene.menu->GoToPage(-4);
    EXPECT_EQ(scene.menu->currentPage(), 0);
    Time::SetTimeScale(1);
}

}  // namespace
