/*
 * Signs the obstacle in with the navigation module while it is enabled. The module does the
 * carving; without one, both hooks do nothing.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/navigation/Navigation.h"

namespace engine {

void NavMeshObstacle::reflect(Reflection<NavMeshObstacle>& r) { r.field("carve", &NavMeshObstacle::carve); }
REGISTER_COMPONENT(NavMeshObstacle)

void NavMeshObstacle::OnEnable() {
    if (Navigation* nav = Navigation::Find()) nav->AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (Navigation* nav = Navigation::Find()) nav->RemoveObstacle(*this);
}

}  // namespace engine
