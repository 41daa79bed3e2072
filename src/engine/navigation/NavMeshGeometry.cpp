/*
 * Turns the box and mesh colliders of a scene's active objects into one list of world-space
 * triangles with its bounds. FromScene walks the components and filters them, then AddBox and
 * AddMesh hand their corners to AddTriangle, which grows the buffers. Winding is settled before a
 * triangle is added: box faces point outwards, mesh triangles upwards.
 */
#include "NavMeshGeometry.h"

#include <algorithm>
#include <array>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

// A collider with no rigidbody counts as static, and so does one on a kinematic body.
bool IsStatic(const Collider& c) {
    if (!c.enabled() || c.isTrigger || !c.gameObject().activeInHierarchy()) return false;
    const Ref<Rigidbody> body = c.attachedRigidbody();
    return !body || body->isKinematic;
}

bool IsCarvedObstacle(const GameObject& object) {
    const Ref<NavMeshObstacle> obstacle = object.GetComponent<NavMeshObstacle>();
    return obstacle && obstacle->carve;
}

void AddBox(NavMeshGeometry& g, const BoxCollider& box) {
    const glm::mat4 toWorld = box.transform().localToWorldMatrix();
    std::array<glm::vec3, 8> corner;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the x, y and z side: corner 5 (binary 101) is +x, -y, +z.
        const glm::vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corner[i] = glm::vec3(toWorld * glm::vec4(box.center + sign * box.size, 1.0f));
    }
    const glm::vec3 middle = glm::vec3(toWorld * glm::vec4(box.center, 1.0f));
    // Two triangles per face, by corner index; each is turned to face away from the middle.
    static constexpr int kFaces[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                          {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    for (const auto& f : kFaces) {
        glm::vec3 a = corner[f[0]], b = corner[f[1]], c = corner[f[2]];
        const glm::vec3 normal = glm::cross(b - a, c - a);
        // Tested after the transform, because a mirroring scale reverses the winding. With an
        // identity transform and a positive size, face {0, 2, 3} has its normal along -z and its
        // centre on the -z side, so the dot product is positive and the order stays.
        if (glm::dot(normal, (a + b + c) / 3.0f - middle) < 0.0f) std::swap(b, c);
        g.AddTriangle(a, b, c);
    }
}

void AddMesh(NavMeshGeometry& g, const MeshCollider& mesh) {
    const glm::mat4 toWorld = mesh.transform().localToWorldMatrix();
    const int count = static_cast<int>(mesh.vertices.size());
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int ia = mesh.triangles[i], ib = mesh.triangles[i + 1], ic = mesh.triangles[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) continue;  // bad index: skipped
        glm::vec3 a = glm::vec3(toWorld * glm::vec4(mesh.vertices[ia], 1.0f));
        glm::vec3 b = glm::vec3(toWorld * glm::vec4(mesh.vertices[ib], 1.0f));
        glm::vec3 c = glm::vec3(toWorld * glm::vec4(mesh.vertices[ic], 1.0f));
        // Floors and undersides alike end up facing up, whatever the mesh's own winding; a
        // vertical triangle gives 0 and keeps its order.
        if (glm::cross(b - a, c - a).y < 0.0f) std::swap(b, c);
        g.AddTriangle(a, b, c);
    }
}

}  // namespace

void NavMeshGeometry::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    for (const glm::vec3& v : {a, b, c}) {
        if (vertices.empty()) boundsMin = boundsMax = v;
        boundsMin = glm::min(boundsMin, v);
        boundsMax = glm::max(boundsMax, v);
        // Taken before the insert, so the index is that of the vertex about to be added. Corners
        // are not shared between triangles.
        triangles.push_back(vertexCount());
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
    }
}

NavMeshGeometry NavMeshGeometry::FromScene(Scene& scene) {
    NavMeshGeometry g;
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy() || IsCarvedObstacle(*object)) continue;
        for (const auto& component : object->components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (!collider || !IsStatic(*collider)) continue;
            if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) AddBox(g, *box);
            else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) AddMesh(g, *mesh);
        }
    }
    return g;
}

}  // namespace engine
