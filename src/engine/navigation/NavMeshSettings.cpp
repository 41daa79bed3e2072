/*
 * Exposes the build settings to reflection and copies them into the plain struct that the mesh
 * build takes. Ranges are checked later, in NavMeshTiles::Build, which refuses bad values with a
 * message.
 */
#include "engine/navigation/NavMeshSettings.h"

namespace engine {

void NavMeshSettings::reflect(Reflection<NavMeshSettings>& r) {
    r.field("agentRadius", &NavMeshSettings::agentRadius);
    r.field("agentHeight", &NavMeshSettings::agentHeight);
    r.field("agentMaxClimb", &NavMeshSettings::agentMaxClimb);
    r.field("agentMaxSlope", &NavMeshSettings::agentMaxSlope);
    r.field("cellSize", &NavMeshSettings::cellSize);
    r.field("cellHeight", &NavMeshSettings::cellHeight);
    r.field("tileSize", &NavMeshSettings::tileSize);
    r.field("maxObstacles", &NavMeshSettings::maxObstacles);
    r.field("maxAgents", &NavMeshSettings::maxAgents);
}
REGISTER_COMPONENT(NavMeshSettings)

NavMeshBuildParams NavMeshSettings::params() const {
    // A setting not copied here would keep the struct's own default, whatever the scene says.
    NavMeshBuildParams p;
    p.agentRadius = agentRadius;
    p.agentHeight = agentHeight;
    p.agentMaxClimb = agentMaxClimb;
    p.agentMaxSlope = agentMaxSlope;
    p.cellSize = cellSize;
    p.cellHeight = cellHeight;
    p.tileSize = tileSize;
    p.maxObstacles = maxObstacles;
    p.maxAgents = maxAgents;
    return p;
}

}  // namespace engine
