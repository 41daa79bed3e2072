#pragma once
// The scene's navigation build parameters. Put one on any object of a scene (the scene file sets
// its fields); a scene without one is built with the defaults of NavMeshBuildParams.
#include "engine/Component.h"
#include "engine/navigation/NavMeshBuildParams.h"

namespace engine {

class NavMeshSettings : public Behaviour {
public:
    float agentRadius = NavMeshBuildParams{}.agentRadius;
    float agentHeight = NavMeshBuildParams{}.agentHeight;
    float agentMaxClimb = NavMeshBuildParams{}.agentMaxClimb;
    float agentMaxSlope = NavMeshBuildParams{}.agentMaxSlope;
    float cellSize = NavMeshBuildParams{}.cellSize;
    float cellHeight = NavMeshBuildParams{}.cellHeight;
    int tileSize = NavMeshBuildParams{}.tileSize;
    int maxObstacles = NavMeshBuildParams{}.maxObstacles;
    int maxAgents = NavMeshBuildParams{}.maxAgents;

    NavMeshBuildParams params() const;

    static void reflect(Reflection<NavMeshSettings>& r);
};

}  // namespace engine
