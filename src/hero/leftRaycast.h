#pragma once
// The helicopter's ray to the left (HeliRay.h).
#include "hero/HeliRay.h"

namespace game {

class leftRaycast : public HeliRay {
public:
    leftRaycast() : HeliRay(glm::vec3(-1, 0, 0), 13.0f) {}
    static void reflect(engine::Reflection<leftRaycast>& r);
};

}  // namespace game
