#pragma once
// A renderer that draws one primitive shape of unit size, scaled by its object's transform.
#include "engine/render/Renderer.h"

namespace engine {

// Box: a unit cube. Sphere: diameter 1. Capsule and cylinder: diameter 1, height 2, along y.
// Quad: 1 x 1 in the x-y plane, facing -z (towards a camera looking along +z).
enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Quad };

class MeshRenderer : public Renderer {
public:
    PrimitiveShape shape = PrimitiveShape::Box;

    static void reflect(Reflection<MeshRenderer>& r);
};

}  // namespace engine
