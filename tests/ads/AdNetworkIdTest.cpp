/*
 * Checks, over pairs of platform and saved ad_flag, whether loading the ad networks writes its log
 * line: on Android flags 0 and 1 do and 2 does not.
 */
#include <gtest/gtest.h>

#include "ads/AdNetworkID_Android.h"
#include "core/SavedKeys.h"
#include "engine/Simulation.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

TEST(AdNetworkID_Android, LoadAdNetworksLogsOnlyOnAndroidWithoutFlagTwo) {
    struct Case {
        bool android;
        int flag;
        bool logs;
    } cases[] = {{true, 0, true}, {true, 1, true}, {true, 2, false}, {false, 0, false}};
    for (const Case& c : cases) {
        // A new game for each case keeps an earlier case's line out of the count.
        testkit::Game game{testkit::GameDesc{.shippedScenes = false, .android = c.android}};
        Simulation& sim = game.sim;
        SavedProgress::Set(SavedKeys::ad_flag, c.flag);
        AdNetworkID_Android::LoadAdNetworks();
        EXPECT_EQ(sim.log().Count("Adnetworks Initialized "), c.logs ? 1u : 0u) << c.android << " " << c.flag;
    }
}

}  // namespace
