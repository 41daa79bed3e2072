#pragma once
// Seconds a story level gives the player, by scene index.
#include <array>

namespace game {

//                                                scene: 0    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16   17   18   19   20   21   22
inline constexpr std::array<int, 23> kLevelTimeLimits = {180, 180, 100, 120, 150, 150, 180, 180, 180, 180, 180, 180, 180, 180, 180, 180, 250, 250, 180, 180, 180, 180, 180};

}  // namespace game
