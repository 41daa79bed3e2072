#pragma once
// The triangles the navigation mesh is built from: every static box and mesh collider of a scene
// (on an active object, switched on, not a trigger, not moving with a non-kinematic body, not a
// carving obstacle), in world space. Triangles face outwards (boxes) or upwards (meshes), as
// Recast reads upward-facing triangles as floor.
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

class Scene;

struct NavMeshGeometry {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle
    glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};

    static NavMeshGeometry FromScene(Scene& scene);

    bool empty() const { return triangles.empty(); }
    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }

    void AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c);
};

}  // namespace engine
