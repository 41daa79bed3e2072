/*
 * Numbers the polygons of the mesh by flood filling along their links, then tells which island a
 * polygon is on and which point of an island lies nearest to a place. Label must run first, and
 * again after tiles are rebuilt, because the numbers are stored by tile and polygon index.
 * IslandOf reads that table, and Nearest uses it to pass over polygons of other islands during a
 * Detour box query.
 */
#include "NavMeshIslands.h"

#include <algorithm>
#include <limits>

#include <DetourNavMeshQuery.h>
#include <glm/geometric.hpp>

namespace engine {
namespace {

// Keeps the closest point among the polygons of one island that a box query hands over.
struct ClosestOnIsland final : dtPolyQuery {
    const dtNavMeshQuery& query;
    const NavMeshIslands& islands;
    int island;
    float from[3];
    float bestDistance = std::numeric_limits<float>::max();
    dtPolyRef best = 0;
    float bestPoint[3] = {0, 0, 0};

    ClosestOnIsland(const dtNavMeshQuery& q, const NavMeshIslands& i, int isl, const glm::vec3& p)
        : query(q), islands(i), island(isl), from{p.x, p.y, p.z} {}

    // Detour may hand the polygons over in several batches, so the best result lives in the fields
    // between calls. On a tie the earlier polygon stays.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            if (islands.IslandOf(refs[i]) != island) continue;
            float closest[3];
            if (dtStatusFailed(query.closestPointOnPoly(refs[i], from, closest, nullptr))) continue;
            const float d = glm::distance(glm::vec3(from[0], from[1], from[2]), glm::vec3(closest[0], closest[1], closest[2]));
            if (d >= bestDistance) continue;
            bestDistance = d;
            best = refs[i];
            for (int k = 0; k < 3; ++k) bestPoint[k] = closest[k];
        }
    }
};

}  // namespace

void NavMeshIslands::Label(const dtNavMesh& mesh) {
    mesh_ = &mesh;
    islands_.assign(mesh.getMaxTiles(), {});
    // A slot without a header holds no tile. Its list stays empty, so the loops below pass it by.
    for (int t = 0; t < mesh.getMaxTiles(); ++t)
        if (const dtMeshTile* tile = mesh.getTile(t); tile->header) islands_[t].assign(tile->header->polyCount, -1);

    int next = 0;
    std::vector<dtPolyRef> open;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        for (int p = 0; p < static_cast<int>(islands_[t].size()); ++p) {
            if (islands_[t][p] >= 0) continue;
            const int island = next++;
            islands_[t][p] = island;
            open.assign(1, mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(p));
            while (!open.empty()) {
                const dtPolyRef ref = open.back();
                open.pop_back();
                const dtMeshTile* at = nullptr;
                const dtPoly* poly = nullptr;
                mesh.getTileAndPolyByRefUnsafe(ref, &at, &poly);
                for (unsigned int l = poly->firstLink; l != DT_NULL_LINK; l = at->links[l].next) {
                    const dtPolyRef neighbour = at->links[l].ref;
                    unsigned int salt, it, ip;
                    mesh.decodePolyId(neighbour, salt, it, ip);
                    if (!neighbour || it >= islands_.size() || ip >= islands_[it].size() || islands_[it][ip] >= 0) continue;
                    // Marked when pushed, not when popped, so no polygon goes on the stack twice.
                    islands_[it][ip] = island;
                    open.push_back(neighbour);
                }
            }
        }
    }
}

int NavMeshIslands::IslandOf(dtPolyRef ref) const {
    if (!mesh_ || !ref) return -1;
    unsigned int salt, it, ip;
    mesh_->decodePolyId(ref, salt, it, ip);
    // The salt is not compared, so a ref from before a rebuild reads whatever label now sits at
    // that index.
    return it < islands_.size() && ip < islands_[it].size() ? islands_[it][ip] : -1;
}

dtPolyRef NavMeshIslands::Nearest(const dtNavMeshQuery& query, const dtQueryFilter& filter, int island,
                                  const glm::vec3& point, float reach, glm::vec3& onIsland) const {
    const float at[3] = {point.x, point.y, point.z};
    // With a reach of 100 the half extent grows 2, 8, 32, 100. A hit 2.5 away in the box of 2 may
    // lose to a polygon outside it, so the search widens.
    for (float extent = 2.0f;; extent = std::min(extent * 4.0f, reach)) {
        ClosestOnIsland closest(query, *this, island, point);
        const float half[3] = {extent, extent, extent};
        query.queryPolygons(at, half, &filter, &closest);
        if (closest.best && closest.bestDistance <= extent) {  // nothing outside the box can be nearer
            onIsland = glm::vec3(closest.bestPoint[0], closest.bestPoint[1], closest.bestPoint[2]);
            return closest.best;
        }
        if (extent >= reach) {
            // At full reach the best find is taken as it is. With none, the result is 0 and
            // onIsland is left alone.
            if (closest.best) onIsland = glm::vec3(closest.bestPoint[0], closest.bestPoint[1], closest.bestPoint[2]);
            return closest.best;
        }
    }
}

}  // namespace engine
