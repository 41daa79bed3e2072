#pragma once
// How the level's things are told apart when their model files are missing (see PropModels): a
// pickup is drawn as a little picture of itself (a rod, a hammer, a key, a bundle of cash, notes) that bobs, turns
// and glints; doors get handles and padlocks; a breakable wall shows its cracks. Keyed by the
// names the level files give these objects. Only the picture changes: the game's objects stay
// where the rules put them.
#include <optional>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"

namespace desktop {

struct PropPart {
    engine::PrimitiveShape shape;
    glm::vec3 at;         // in the object's unit box (±0.5 reaches its faces)
    glm::vec3 offset;     // world units beyond that, in the object's frame
    glm::vec3 size;       // world units
    glm::vec3 turn;       // degrees about x, y, z
    glm::vec4 color;
    engine::MaterialLook look = engine::MaterialLook::Shiny;
};

struct PropLook {
    std::string_view name;
    bool replacesShape = false;  // draw only the parts, not the object's own shape
    bool bobs = false;           // floats, turns and glints like a pickup
    std::optional<engine::MaterialSurface> surface;  // the object's own shape wears this texture
    std::vector<PropPart> parts;
};

// The look of an object of this name; nothing for most.
const PropLook* FindPropLook(std::string_view objectName);

// Where a prop's parts hang: the object's frame without its scale, lifted and turned while it
// bobs (`time` in seconds).
glm::mat4 PropFrame(const PropLook& look, const glm::mat4& objectToWorld, double time);
// 0..1: the pickup's glint now (a short flash every few seconds, different for each position).
float PropGlint(const PropLook& look, glm::vec3 position, double time);
// One part's model matrix in `frame`, for an object of `scale`.
glm::mat4 PartModel(const PropPart& part, const glm::mat4& frame, glm::vec3 scale);

}  // namespace desktop
