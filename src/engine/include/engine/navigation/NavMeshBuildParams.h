#pragma once
// What the navigation mesh is built for: the agent's size and the grid Recast samples the level
// on. Lengths in metres, the slope in degrees. The defaults suit a human-size agent.
namespace engine {

struct NavMeshBuildParams {
    float agentRadius = 0.4f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;  // highest step an agent walks up
    float agentMaxSlope = 45.0f;
    float cellSize = 0.2f;       // horizontal sampling; half the radius keeps corridors accurate
    float cellHeight = 0.1f;
    int tileSize = 48;           // cells along a tile's side; obstacles rebuild one tile at a time
    int maxObstacles = 128;      // carved at once
    int maxAgents = 128;
};

}  // namespace engine
