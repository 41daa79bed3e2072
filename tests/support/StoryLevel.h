#pragma once
// A story level of the build order, started the way a player starts it: loaded, its mission dialog
// waited for, and "play" tapped through the camera that shows it.
#include <utility>

#include "support/Game.h"

namespace testing_support {

// The seconds each story level gives the player, written out: 120 for the first, 150 for the next
// two, 250 for scenes 16 and 17 and 180 for the rest.
inline int SecondsToPlay(int scene) {
    constexpr std::pair<int, int> kOwnLimits[] = {{3, 120}, {4, 150}, {5, 150}, {16, 250}, {17, 250}};
    for (auto [s, seconds] : kOwnLimits)
        if (s == scene) return seconds;
    return 180;
}

// True when "play" was offered within 10 s of game time and tapped; 30 frames then pass.
inline bool StartStoryLevel(testkit::Game& game, int scene) {
    game.Load(scene);
    if (game.RunUntil([&] { return game.Shown("dialogs/MD/play"); }) < 0) return false;
    game.Tap("dialogs/MD/play");
    game.Step(30);
    return true;
}

}  // namespace testing_support
