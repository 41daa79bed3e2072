#pragma once
// Unit-sized primitive shapes, centred on the origin like the colliders they usually stand for:
// a 1×1×1 box, a sphere of diameter 1, a capsule and a cylinder 2 high and 1 wide along y, and a
// 1×1 quad facing -z.
#include <vector>

#include "render/GlResources.h"

namespace desktop {

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<unsigned> indices;
};

MeshData MakeBox();
MeshData MakeSphere(int rings = 12, int segments = 16);
MeshData MakeCapsule(int rings = 6, int segments = 16);
MeshData MakeCylinder(int segments = 16);
MeshData MakeQuad();

}  // namespace desktop
