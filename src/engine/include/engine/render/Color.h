#pragma once
// Named colours (linear RGBA), as scenes and components use them.
#include <glm/vec4.hpp>

namespace engine::Color {

inline constexpr glm::vec4 white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr glm::vec4 red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr glm::vec4 clear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine::Color
