#pragma once
// The helicopter level's rays, shared by `bottomRaycast`, `leftRaycast` and `rightRaycast`: each
// frame a ray along one of the component's own axes; anything tagged "crash" wrecks the
// helicopter (an explosion copy flies on with its velocity and a random spin).
#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace game {

class HeliRay : public engine::Behaviour {
public:
    glm::vec3 frontoffSets{0.0f};           // world axes
    engine::Ref<engine::GameObject> Effect;  // explosion template
    engine::Ref<engine::GameObject> heli;
    engine::RaycastHit hit;

    void Update() override;

protected:
    // `localDirection` in the component's own axes.
    HeliRay(glm::vec3 localDirection, float length) : localDirection_(localDirection), length_(length) {}
    // A hit that is not a crash; only the ray below reacts (a landing).
    virtual void OnOtherHit(engine::GameObject&) {}

    template <class T>
    static void reflectRay(engine::Reflection<T>& r) {
        r.field("frontoffSets", &HeliRay::frontoffSets);
        r.field("Effect", &HeliRay::Effect);
        r.field("heli", &HeliRay::heli);
    }

private:
    void Crash();

    glm::vec3 localDirection_;
    float length_;
};

}  // namespace game
