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
    // How solid it is drawn: 1 opaque, lower is see-through (a wall between the camera and the hero).
    float fade = 1.0f;
    // A hit's tint, 0 none to 1 full; the game sets it on a struck figure and lets it decay.
    float flash = 0.0f;

    glm::vec4 materialColor() const { return material ? material->color : Color::white; }

protected:
    template <class T>
    static void reflectRenderer(Reflection<T>& r) {
        r.field("material", &Renderer::material);
    }
};

}  // namespace engine
