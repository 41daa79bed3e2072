#pragma once
// How the scenery rotators turn their own object about its own axes. Per-second rates follow the
// frame time (and stop when the game is paused); per-frame rates turn by a fixed angle each frame
// whatever the frame time, paused or not.
#include <glm/vec3.hpp>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace game {

struct SpinRate {
    glm::vec3 axis;
    float degrees;  // per second, or per frame when `perFrame`
    bool perFrame;
};

namespace spin {
inline constexpr glm::vec3 kY{0, 1, 0};
inline constexpr glm::vec3 kX{1, 0, 0};
inline constexpr glm::vec3 kZ{0, 0, 1};

inline constexpr SpinRate rotor{kY, 6, false};    // per rpm: one turn a minute is 6 degrees a second
inline constexpr SpinRate bySpeed{kY, 1, false};  // slowrotate2: scaled by its degrees per second
inline constexpr SpinRate heliBigFan{kY, 25, true};
inline constexpr SpinRate heliSmallFan{kX, 30, true};
inline constexpr SpinRate slowTurn{kY, 18, false};   // Rotatiion
inline constexpr SpinRate fastTurn{kY, 120, false};  // Rotatiion2
inline constexpr SpinRate tyre{kZ, 2, true};
}  // namespace spin

// Turns `t` by one frame of `rate`, its amount scaled by `factor` (a scene-set speed).
inline void Spin(engine::Transform& t, const SpinRate& rate, float factor = 1.0f) {
    const float step = rate.perFrame ? 1.0f : engine::Time::deltaTime();
    t.Rotate(rate.axis, rate.degrees * factor * step, engine::Space::Self);
}

}  // namespace game
