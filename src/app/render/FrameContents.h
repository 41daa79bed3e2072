#pragma once
// What one frame draws, gathered once from the scene and drawn by every camera that sees it.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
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

// Where enemies come in: a painted ring on the floor, coloured by who comes.
struct SpawnMark {
    glm::vec3 position;
    glm::vec3 color;
};

struct FrameContents {
    std::vector<const engine::MeshRenderer*> meshes;
    std::vector<const engine::SpriteRenderer*> sprites;
    std::vector<const engine::TextMesh*> texts;               // in the world
    std::vector<const engine::GameObject*> screenElements;    // objects with a ScreenRect, in scene order
    std::vector<glm::mat4> blobShadows;                       // a dark disc under each character
    std::vector<const engine::Radar*> radars;                 // switched on
    std::vector<PointLight> lights;
    std::vector<SpawnMark> spawnMarks;

    // Everything active in `scene`; `time` (seconds) makes the alarm lamps blink.
    void Gather(const engine::Scene& scene, double time);
};

}  // namespace desktop
