/*
 * Keeps an agent's goal and motion state and passes its requests to the shared Navigation module.
 * Enabling registers the agent there; disabling removes it, then clears its state. Without a
 * module both skip that call, while SetDestination and Warp return false.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <glm/geometric.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/navigation/Navigation.h"

namespace engine {

void NavMeshAgent::reflect(Reflection<NavMeshAgent>& r) {
    r.field("speed", &NavMeshAgent::speed);
    r.field("acceleration", &NavMeshAgent::acceleration);
    r.field("angularSpeed", &NavMeshAgent::angularSpeed);
    r.field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    r.field("isStopped", &NavMeshAgent::isStopped);
    r.method("ResetPath", &NavMeshAgent::ResetPath);
}
REGISTER_COMPONENT(NavMeshAgent)

void NavMeshAgent::OnEnable() {
    if (Navigation* nav = Navigation::Find()) nav->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (Navigation* nav = Navigation::Find()) nav->RemoveAgent(*this);
    hasDestination_ = needsRequest_ = arrived_ = false;
    velocity_ = glm::vec3(0.0f);
    remainingDistance_ = 0.0f;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    Navigation* nav = Navigation::Find();
    if (!isActiveAndEnabled() || !nav || !nav->isBuilt()) {
        Debug::LogWarning("NavMeshAgent on \"" + gameObject().name() +
                          "\": SetDestination needs an active, enabled agent on a navigation mesh");
        return false;
    }
    // Nearly the same place: the path in hand still serves.
    if (hasDestination_ && glm::distance(target, destination_) < kReplanDistance) return true;
    // The early return above keeps the old destination_, so small shifts of a target add up
    // against it until they reach kReplanDistance.
    destination_ = target;
    hasDestination_ = true;
    // hasDestination_ is read after the request, so a request that returns false but leaves it set
    // still counts as accepted.
    return nav->RequestPath(*this) || hasDestination_;
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = needsRequest_ = arrived_ = false;
    remainingDistance_ = 0.0f;  // the navigation module lets go of the crowd target next frame
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    // The transform moves even when the call then returns false, as it does for a disabled agent.
    transform().SetPosition(position);
    Navigation* nav = Navigation::Find();
    return isActiveAndEnabled() && nav && nav->WarpAgent(*this);
}

}  // namespace engine
