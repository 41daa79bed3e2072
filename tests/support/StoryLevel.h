#pragma once
// A story level of the build order, started the way a player starts it: loaded, its mission dialog
// waited for, and "play" tapped through the camera that shows it.
#include "support/Game.h"

namespace testing_support {

// True when "play" was offered within 10 s of game time and tapped; 30 frames then pass.
inline bool StartStoryLevel(testkit::Game& game, int scene) {
    game.Load(scene);
    if (game.RunUntil([&] { return game.Shown("dialogs/MD/play"); }) < 0) return false;
    game.Tap("dialogs/MD/play");
    game.Step(30);
    return true;
}

}  // namespace testing_support
