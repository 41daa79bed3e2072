#pragma once
// A picture on the screen (level buttons, driving buttons, minimap parts). Switching it off hides
// it; its button, if any, still takes clicks while the button is on.
#include <string>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Image : public Behaviour {
public:
    std::string sprite;              // a picture's name; empty draws a plain rectangle
    glm::vec4 color = Color::white;  // tint

    static void reflect(Reflection<Image>& r);
};

}  // namespace engine
