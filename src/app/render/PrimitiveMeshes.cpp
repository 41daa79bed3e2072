/*
 * Generates vertex and index lists for simple solids. The box and the quad are put together from
 * AddFace, the round shapes from Revolve, which takes each shape's outline as a profile function;
 * the cylinder then adds its own flat caps. Triangles run counter-clockwise seen from the side
 * their normals point to, and each piece of code here has to keep that order, or its faces would
 * vanish under back-face culling.
 */
#include "render/PrimitiveMeshes.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace desktop {

namespace {

// `u` and `v` are the unit edges of the face, and u × v must equal `normal` for the winding to
// come out right: for the +x side, -z × y = x. The face lies half a unit out along the normal and
// has four vertices of its own, so edges stay sharp.
void AddFace(MeshData& m, glm::vec3 normal, glm::vec3 u, glm::vec3 v) {
    const auto base = static_cast<unsigned>(m.vertices.size());
    const glm::vec3 centre = normal * 0.5f;
    for (auto [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
        m.vertices.push_back({centre + u * (0.5f * a) + v * (0.5f * b), normal});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A surface of revolution around y: `profile(t)` gives (radius, height, normal radius, normal y)
// for t in [0, 1] from bottom to top.
template <class Profile>
MeshData Revolve(int rows, int segments, Profile profile) {
    MeshData m;
    for (int r = 0; r <= rows; ++r) {
        const glm::vec4 p = profile(static_cast<float>(r) / rows);
        // The last vertex of a row repeats the first one's place, so 16 segments give 17 vertices;
        // the index step below counts on this.
        for (int s = 0; s <= segments; ++s) {
            const float a = glm::two_pi<float>() * s / segments;
            const float c = std::cos(a), sn = std::sin(a);
            // The tiny offset keeps a zero normal from being divided by its length.
            m.vertices.push_back({{p.x * c, p.y, p.x * sn}, glm::normalize(glm::vec3(p.z * c, p.w, p.z * sn) + 1e-6f)});
        }
    }
    const unsigned stride = static_cast<unsigned>(segments + 1);
    for (int r = 0; r < rows; ++r)
        for (int s = 0; s < segments; ++s) {
            const unsigned i = r * stride + s;
            // With 16 segments the first square is 0, 17, 1 and 1, 17, 18: up, then round.
            m.indices.insert(m.indices.end(), {i, i + stride, i + 1, i + 1, i + stride, i + stride + 1});
        }
    return m;
}

}  // namespace

MeshData MakeBox() {
    MeshData m;
    const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    AddFace(m, x, -z, y);
    AddFace(m, -x, z, y);
    AddFace(m, y, x, -z);
    AddFace(m, -y, x, z);
    AddFace(m, z, x, y);
    AddFace(m, -z, -x, y);
    return m;
}

MeshData MakeSphere(int rings, int segments) {
    return Revolve(rings, segments, [](float t) {
        // t = 0 is the south pole (-90°), 0.5 the equator, 1 the north pole.
        const float phi = glm::pi<float>() * (t - 0.5f);
        return glm::vec4(0.5f * std::cos(phi), 0.5f * std::sin(phi), std::cos(phi), std::sin(phi));
    });
}

MeshData MakeCapsule(int rings, int segments) {
    // Two hemispheres of radius 0.5 joined by a straight part from y = -0.5 to 0.5.
    const int rows = rings * 2 + 1;
    return Revolve(rows, segments, [rings, rows](float t) {
        // Turns t back into its whole row number; rounding absorbs the error of the division. With
        // 6 rings, rows 0 to 6 are the lower half and 7 to 13 the upper. Rows 6 and 7 both lie on
        // an equator, at y = -0.5 and 0.5, and the band between them is the straight part.
        const int row = static_cast<int>(std::lround(t * rows));
        if (row <= rings) {
            const float phi = glm::half_pi<float>() * (static_cast<float>(row) / rings - 1.0f);
            return glm::vec4(0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi));
        }
        const float phi = glm::half_pi<float>() * (static_cast<float>(row - rings - 1) / rings);
        return glm::vec4(0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi));
    });
}

MeshData MakeCylinder(int segments) {
    MeshData m = Revolve(1, segments, [](float t) { return glm::vec4(0.5f, t * 2.0f - 1.0f, 1.0f, 0.0f); });
    for (float y : {-1.0f, 1.0f}) {
        const auto centre = static_cast<unsigned>(m.vertices.size());
        // The caps cannot share the side's rim vertices, whose normals point outwards and not
        // along y.
        m.vertices.push_back({{0, y, 0}, {0, y, 0}});
        for (int s = 0; s <= segments; ++s) {
            const float a = glm::two_pi<float>() * s / segments;
            m.vertices.push_back({{0.5f * std::cos(a), y, 0.5f * std::sin(a)}, {0, y, 0}});
        }
        for (int s = 0; s < segments; ++s) {
            const unsigned a = centre + 1 + s, b = a + 1;
            // Seen from above, the angle runs clockwise, so the top cap swaps its two rim
            // vertices.
            if (y > 0) m.indices.insert(m.indices.end(), {centre, b, a});
            else m.indices.insert(m.indices.end(), {centre, a, b});
        }
    }
    return m;
}

MeshData MakeQuad() {
    MeshData m;
    AddFace(m, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0});
    // AddFace put the face at z = -0.5; the quad belongs in the plane through the origin.
    for (auto& v : m.vertices) v.position.z = 0.0f;
    return m;
}

}  // namespace desktop
