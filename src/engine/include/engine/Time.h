#pragma once
// Game time. `time` is scaled seconds since the scene loaded; the time scale outlives scene loads.
// The headless runner steps a fixed frame time and keeps scaled time as a count of scaled frames
// times the frame time, so that repeated runs agree to the last bit.
#include <cstdint>

namespace engine {

class Time {
public:
    static double time();                 // scaled, since the scene loaded
    static float deltaTime();             // scaled; the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static double unscaledTime();         // real seconds since the scene loaded
    static double realtimeSinceStartup(); // real seconds since the engine started
    static float fixedDeltaTime();        // 0.02
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();    // frames since the engine started
};

}  // namespace engine
