/*
 * Draws random numbers from the running Engine's single generator, so one seed fixes the whole
 * sequence across all callers.
 */
#include "engine/Random.h"

#include <cmath>
#include <random>

#include <glm/gtc/constants.hpp>

#include "engine/Engine.h"

namespace engine {

namespace {
std::mt19937& Generator() { return Engine::Get().random(); }
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns the lower bound and draws nothing from the generator.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // 24 random bits over 2^24 - 1: both ends included.
    return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
}

glm::quat Random::rotation() {
    // Shoemake's uniform rotation from three uniform numbers.
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    // Separate declarators are evaluated left to right, so the draws keep their order for a given
    // seed.
    float u1 = u(Generator()), u2 = u(Generator()), u3 = u(Generator());
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    float t2 = glm::two_pi<float>() * u2, t3 = glm::two_pi<float>() * u3;
    return glm::quat(b * std::cos(t3), a * std::sin(t2), a * std::cos(t2), b * std::sin(t3));
}

}  // namespace engine
