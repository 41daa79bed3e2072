#pragma once
// A flat picture in the world (menu buttons with colliders). Its colour tints the sprite; the
// menus turn it grey while pressed.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    std::string sprite;              // a picture's name; empty draws a plain quad
    glm::vec4 color = Color::white;  // tint, multiplied with the material's colour
    glm::vec2 size{1.0f, 1.0f};      // world units, before the transform's scale

    static void reflect(Reflection<SpriteRenderer>& r);
};

}  // namespace engine
