#pragma once
// Marks a door, a breakable wall or any other blocker that comes and goes. While this component is
// enabled, `carve` is set and the BoxCollider on the same object is on, the box (grown by the
// agent radius) is cut out of the navigation mesh where it stands now; switching the collider off,
// deactivating the object or moving it opens the way again. Its collider is left out of the
// static mesh. The state is polled once a frame; an unchanged obstacle costs a few compares.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {

class NavMeshObstacle : public Behaviour {
public:
    bool carve = true;

    bool isCarving() const { return carved_; }  // a carve is in the mesh or on its way there

    static void reflect(Reflection<NavMeshObstacle>& r);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;
    // What was last handed to the tile cache, to tell whether anything changed.
    bool carved_ = false;
    bool warnedNoBox_ = false;
    std::uint32_t obstacleRef_ = 0;
    std::uint64_t stamp_ = 0;
    glm::vec3 center_{0.0f}, size_{0.0f};
};

}  // namespace engine
