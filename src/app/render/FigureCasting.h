#pragma once
// The look each story level gives its foes: the figure its mission names ("Kill your cellmates"
// wears stripes, "Police and Gangsters" two outfits), by the level's scene index. A figure that no
// row names wears the look of its role (FigureModels::RoleOf). Only the picture changes: tags,
// names and rules stay as the level built them.
#include <string_view>

namespace engine {
class GameObject;
}

namespace desktop {

// The model file's name the figure's level dresses it in, empty where its level says nothing.
std::string_view CastLookOf(const engine::GameObject& figure);

}  // namespace desktop
