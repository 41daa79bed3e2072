// Story level 1 played as on a phone: one finger holds the on-screen joystick the whole time while
// another taps "play" and the punch buttons, with no key and no mouse.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/BuildOrder.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "hero/HeroController.h"
#include "support/Game.h"
#include "support/StoryPlans.h"

using namespace engine;
namespace bot = testing_support;

namespace {

TEST(TouchPlay, LevelOneIsWonWithTheJoystickAndAPunchHeldByTwoFingersAtOnce) {
    testkit::Game game;
    game.Load(game::scenes::kFirstStoryLevel);
    const auto& runs = bot::StoryRuns();
    // Takes the first story run that is both for this level and ends in success, since its plan is
    // what drives the bot below.
    const auto run = std::find_if(runs.begin(), runs.end(), [](const bot::StoryRun& r) {
        return r.scene == game::scenes::kFirstStoryLevel && r.ending == bot::Ending::Success;
    });
    // Stops the test here when no such run exists, because run is dereferenced for its plan.
    ASSERT_NE(run, runs.end());

    int together = 0, keysOrMouse = 0, stickFrames = 0;
    bot::LevelBot player(game.sim, run->plan);
    player.UseFingers();
    // The runner steps the simulation itself and then samples input, so each counter rises by at
    // most one per simulated frame.
    player.SetFrameRunner([&](Simulation& sim) {
        sim.Step();
        bool anyKey = Input::pointers()[0].active();
        for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k) anyKey = anyKey || Input::GetKey(static_cast<KeyCode>(k));
        keysOrMouse += anyKey ? 1 : 0;
        bool stickByFinger = false, punchByFinger = false;
        // The dragging check comes first, so dragPointer is used as an index only while a drag is
        // on.
        for (Joystick* j : sim.scene().FindObjectsOfType<Joystick>())
            stickByFinger = stickByFinger || (j->dragging() && Input::pointers()[j->dragPointer()].touch);
        for (Button* b : sim.scene().FindObjectsOfType<Button>())
            punchByFinger = punchByFinger || (b->pressed() && b->gameObject().name().starts_with("btn_punch"));
        stickFrames += stickByFinger ? 1 : 0;
        // A pressed button does not tell which pointer holds it, so two live touches are required
        // as well.
        together += stickByFinger && punchByFinger && Input::touchCount() >= 2 ? 1 : 0;
    });
    // Ends as soon as the success dialog shows, or after 12000 steps so that a stuck run still
    // finishes.
    for (int frame = 0; frame < 200 * 60 && !game.Shown("dialogs/success"); ++frame) player.Step();

    ASSERT_TRUE(game.Shown("dialogs/success")) << "kills " << game::HeroController::KilledEnemyCount;
    EXPECT_GT(stickFrames, 60) << "the hero walked by the finger on the stick";
    EXPECT_GT(together, 0) << "a punch pressed while the stick's finger was down";
    EXPECT_EQ(keysOrMouse, 0);
    // A missing key reads as 0, so 2 can only come from a stored value.
    EXPECT_EQ(game.sim.store().GetInt("LevelOpen", 0), 2);
}

}  // namespace
