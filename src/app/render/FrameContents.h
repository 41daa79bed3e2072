#pragma once
// What one frame draws, gathered once from the scene and drawn by every camera that sees it.
#include <vector>

#include "engine/animation/FigurePose.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class GoalPointer;
class MeshRenderer;
class Radar;
class Scene;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace desktop {

// A lamp of the level lighting what is round it.
struct PointLight {
    glm::vec3 position;
    float reach;  // world units; no light beyond
    glm::vec3 color;
};

// Where enemies come in: a hatch in the floor, glowing faintly in the colour of who comes.
struct SpawnMark {
    glm::vec3 position;
    glm::vec3 color;
    int layer;  // the spawn point's, for the cameras that draw it
};

// A soft round shadow on the floor under a character, for when the sun casts none.
struct BlobShadow {
    glm::mat4 model;
    int layer;  // the character's
};

// A figure that plays clips or states, with the renderers of its body parts (what draws it when
// it has no model) and the clips it shows now.
struct FigureSight {
    const engine::GameObject* root = nullptr;
    std::vector<const engine::MeshRenderer*> parts;
    const std::vector<engine::HeldSample>* clips = nullptr;
};

struct FrameContents {
    std::vector<const engine::MeshRenderer*> meshes;
    std::vector<const engine::SpriteRenderer*> sprites;
    std::vector<const engine::TextMesh*> texts;               // in the world
    std::vector<const engine::GameObject*> screenElements;    // objects with a ScreenRect, in scene order
    std::vector<BlobShadow> blobShadows;                      // a dark disc under each character
    std::vector<const engine::Radar*> radars;                 // switched on
    const engine::GoalPointer* goal = nullptr;                // the mission's goal pointer, switched on
    std::vector<PointLight> lights;
    std::vector<SpawnMark> spawnMarks;
    std::vector<FigureSight> figures;  // with at least one part drawn

    // Everything active in `scene`; `time` (seconds) makes the alarm lamps blink.
    void Gather(const engine::Scene& scene, double time);
};

}  // namespace desktop
