#pragma once
// Seedable random numbers for the game.
#include <cstdint>

#include <glm/gtc/quaternion.hpp>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    static float value();            // [0, 1]
    static glm::quat rotation();     // uniformly distributed
};

}  // namespace engine
