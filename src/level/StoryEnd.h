#pragma once
// How a story dialogue ends the level: its text's parent is hidden and the success dialog opens.
#include "engine/render/TextMesh.h"

namespace game {

inline constexpr double kStoryEndSeconds = 9.5;

void EndStory(engine::TextMesh& missionTextMesh);

}  // namespace game
