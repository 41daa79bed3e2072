#pragma once
// Which polygons of the navigation mesh connect: each polygon gets the number of its island (the
// polygons an agent can walk between). A destination on another island than the agent is
// unreachable; the agent heads for the nearest point of its own island instead.
#include <vector>

#include <DetourNavMesh.h>
#include <glm/vec3.hpp>

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NavMeshIslands {
public:
    // Labels every polygon; called after the mesh is built and whenever tiles are rebuilt.
    void Label(const dtNavMesh& mesh);
    // -1 for a polygon the labels do not know.
    int IslandOf(dtPolyRef ref) const;
    // The point of `island` nearest to `point`, searching up to `reach` metres around it.
    dtPolyRef Nearest(const dtNavMeshQuery& query, const dtQueryFilter& filter, int island, const glm::vec3& point,
                      float reach, glm::vec3& onIsland) const;

private:
    const dtNavMesh* mesh_ = nullptr;
    std::vector<std::vector<int>> islands_;  // by tile index, then polygon index
};

}  // namespace engine
