#pragma once
// What an object looks like: the data the desktop renderer draws. Nothing here draws; headless
// runs keep the data only. A renderer that is switched off, or on an inactive object, is not drawn.
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/assets/Assets.h"
#include "engine/render/Color.h"

namespace engine {

// The base of every renderer; scenes use its kinds (MeshRenderer, SpriteRenderer), and components
// reach any of them as Renderer.
class Renderer : public Behaviour {
public:
    // Swappable at run time (a struck enemy's body part takes the damage material). Empty draws
    // in plain white.
    AssetRef<Material> material;
    // 1 draws opaque; lower draws see-through (a wall standing between the camera and the hero).
    float fade = 1.0f;
    // 0..1: how strongly a hit flash tints it; the game sets it and lets it decay.
    float flash = 0.0f;

    glm::vec4 materialColor() const { return material ? material->color : Color::white; }

protected:
    template <class T>
    static void reflectRenderer(Reflection<T>& r) {
        r.field("material", &Renderer::material);
    }
};

}  // namespace engine
