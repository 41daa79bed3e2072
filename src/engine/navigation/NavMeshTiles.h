#pragma once
// The tiled navigation mesh: Recast turns the level's triangles into per-tile height layers,
// Detour's tile cache keeps them and builds the Detour mesh tiles from them, with the carved
// obstacles cut out. Rebuilding a tile after an obstacle change costs one tile's build.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshBuildParams.h"

class dtNavMesh;
class dtTileCache;

namespace engine {

struct NavMeshGeometry;

class NavMeshTiles {
public:
    NavMeshTiles();
    ~NavMeshTiles();
    NavMeshTiles(const NavMeshTiles&) = delete;
    NavMeshTiles& operator=(const NavMeshTiles&) = delete;

    // Builds every tile. On failure the mesh is empty and `error` says why.
    bool Build(const NavMeshGeometry& geometry, const NavMeshBuildParams& params, std::string& error);

    // An oriented box (turned by `yawRadians` about +y) cut out of the mesh from the next Update.
    // 0 when the tile cache cannot take more obstacles right now.
    std::uint32_t AddBox(const glm::vec3& center, const glm::vec3& halfExtents, float yawRadians);
    void Remove(std::uint32_t obstacle);
    // Rebuilds the tiles that pending obstacle changes touch. True when any tile was rebuilt.
    bool Update();

    dtNavMesh* navMesh() const { return navMesh_; }
    const NavMeshBuildParams& params() const { return params_; }

private:
    struct Callbacks;
    void Clear();

    NavMeshBuildParams params_;
    std::unique_ptr<Callbacks> callbacks_;
    dtTileCache* tileCache_ = nullptr;
    dtNavMesh* navMesh_ = nullptr;
    bool pending_ = false;  // obstacle changes not yet in the mesh
};

}  // namespace engine
