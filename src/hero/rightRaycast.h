#pragma once
// The helicopter's ray to the right (HeliRay.h).
#include "hero/HeliRay.h"

namespace game {

class rightRaycast : public HeliRay {
public:
    rightRaycast() : HeliRay(glm::vec3(1, 0, 0), 13.0f) {}
    static void reflect(engine::Reflection<rightRaycast>& r);
};

}  // namespace game
