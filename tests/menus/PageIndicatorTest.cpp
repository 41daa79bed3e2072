// The story pages say which page shows, and a swipe anywhere on the screen turns it.
#include <gtest/gtest.h>

#include "core/BuildOrder.h"
#include "engine/GameObject.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/PageMenu.h"
#include "support/Game.h"
#include "support/LevelFixture.h"

using namespace engine;

namespace {

TEST(PageIndicator, ASwipeLowOnTheScreenTurnsThePageAndTheIndicatorFollows) {
    testkit::Game game;
    Simulation& sim = game.sim;
    sim.LoadScene(24);
    sim.Step();
    auto text = [] { return GameObject::Find("Canvas/page indicator")->GetComponent<TextMesh>()->text; };
    EXPECT_EQ(text(), "Page 1 of 3  -  swipe to turn the page");
    // Far below the level buttons, where the pages themselves are not.
    sim.PointerDown({1000, 200});
    sim.Step();
    sim.MovePointer({600, 200});
    sim.Step();
    sim.PointerUp({600, 200});
    sim.Step(2);
    EXPECT_EQ(GameObject::Find("Canvas/pages")->GetComponent<PageMenu>()->currentPage(), 1);
    EXPECT_EQ(text(), "Page 2 of 3  -  swipe to turn the page");
}

}  // namespace
