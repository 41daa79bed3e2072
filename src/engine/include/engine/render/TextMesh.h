#pragma once
// Text placed in the world (counters, mission texts, prices). Components write `text` each frame.
#include <string>

#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/assets/Assets.h"
#include "engine/render/Color.h"

namespace engine {

// Which point of the text block sits at the object's position.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextAlignment { Left, Center, Right };

// A component, not a Behaviour: like the transform it cannot be switched off; hide its object.
class TextMesh : public Component {
public:
    std::string text;
    float characterSize = 1.0f;  // world units per line at font size 10
    int fontSize = 10;
    glm::vec4 color = Color::white;
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    AssetRef<Font> font;         // empty: the engine's default font

    // World units per line.
    float lineHeight() const { return characterSize * static_cast<float>(fontSize) / 10.0f; }

    static void reflect(Reflection<TextMesh>& r);
};

}  // namespace engine
