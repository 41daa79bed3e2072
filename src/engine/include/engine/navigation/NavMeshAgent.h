#pragma once
// An agent that walks its object over the navigation mesh to a destination, around walls and
// carved obstacles, turning it to face where it goes. The navigation module moves it each frame
// after the timed sequences (step 7). It stops once it is within `stoppingDistance` of the
// destination (or of the nearest reachable point when the destination cannot be reached).
//
// Setting the same or a nearby destination every frame is cheap: the path is only planned again
// when the destination moved more than kReplanDistance. Placing the object elsewhere (setting its
// position) warps the agent there. Disabling the agent or deactivating its object takes it off
// the mesh and forgets its destination.
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {

class NavMeshAgent : public Behaviour {
public:
    static constexpr float kReplanDistance = 0.25f;

    float speed = 3.5f;            // top speed, metres per second
    float acceleration = 8.0f;     // metres per second squared
    float angularSpeed = 120.0f;   // degrees per second
    float stoppingDistance = 0.0f;
    bool isStopped = false;        // holds the agent where it is; the destination is kept

    // Heads for the point on the mesh nearest to `target`. False (with one log line) when the
    // agent cannot be placed on a navigation mesh or there is no mesh near the target.
    bool SetDestination(const glm::vec3& target);
    // Drops the destination; the agent slows to a halt.
    void ResetPath();
    // Puts the agent (and its object) at the mesh point nearest to `position`; a destination is
    // kept and planned again from there. False when there is no mesh near the position.
    bool Warp(const glm::vec3& position);

    glm::vec3 destination() const { return destination_; }
    bool hasPath() const { return hasDestination_; }
    // Distance along the path to where the agent is heading; 0 without a destination.
    float remainingDistance() const { return remainingDistance_; }
    glm::vec3 velocity() const { return velocity_; }
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    static void reflect(Reflection<NavMeshAgent>& r);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;
    int crowdIndex_ = -1;            // slot in the crowd; -1 when off the mesh
    bool hasDestination_ = false;
    bool needsRequest_ = false;      // the destination is to be handed to the crowd
    bool arrived_ = false;           // within stopping distance; the crowd target is released
    bool holding_ = false;           // isStopped as last applied
    bool warnedOffMesh_ = false;
    glm::vec3 destination_{0.0f};
    glm::vec3 heading_{0.0f};        // the reachable point the path ends at
    glm::vec3 velocity_{0.0f};
    float remainingDistance_ = 0.0f;
    float appliedSpeed_ = -1.0f, appliedAcceleration_ = -1.0f;
    std::uint64_t stamp_ = 0;        // the transform's change stamp after our last move
};

}  // namespace engine
