/*
 * Turns level triangles into a tiled Detour mesh that can be cut by boxes at run time. Build
 * checks the parameters, sizes the tile grid, rasterises each tile into height layers held by the
 * tile cache, and then has the cache build mesh tiles from them. AddBox and Remove only queue a
 * change and set pending_; Update works the queue off and rebuilds the touched tiles. The cache
 * keeps pointers to the callback objects, so these must outlive it.
 */
#include "NavMeshTiles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include "NavMeshGeometry.h"

namespace engine {
namespace {

constexpr int kLayersPerTile = 4;     // floors stacked over one tile that get a layer each
constexpr int kMaxTileBits = 14;      // 32-bit polygon refs: tile + polygon bits leave 10 for salt
constexpr unsigned short kWalkableFlag = 1;

// Layers are small and rebuilt from memory, so they are kept as they are.
struct PlainCompressor final : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        // The output is as long as the input, so this is the one way the copy can fail.
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, bufferSize);
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, compressedSize);
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Every walkable polygon gets the flag the agents' query filter looks for.
struct MarkWalkable final : dtTileCacheMeshProcess {
    // Called by the tile cache for each mesh tile it builds, after carving as well, so rebuilt
    // polygons get their flags too. A polygon with flags 0 is passed over by Detour's default
    // filter. Walkable ones move to area 0.
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            const bool walkable = areas[i] == DT_TILECACHE_WALKABLE_AREA;
            areas[i] = walkable ? 0 : areas[i];
            flags[i] = walkable ? kWalkableFlag : 0;
        }
    }
};

// Returns an empty string when the parameters can be used. The comparisons are negated so that
// NaN, which fails every comparison, is refused too. The cell sizes are checked before the border
// is worked out, as that divides by cellSize.
std::string CheckParams(const NavMeshBuildParams& p) {
    if (!(p.agentRadius > 0.0f) || !(p.agentHeight > 0.0f) || !(p.agentMaxClimb >= 0.0f))
        return "agent radius and height must be above 0 and climb at least 0";
    if (!(p.agentMaxSlope > 0.0f && p.agentMaxSlope < 90.0f)) return "agent slope must be between 0 and 90 degrees";
    if (!(p.cellSize >= 0.01f) || !(p.cellHeight >= 0.01f)) return "cell size and cell height must be at least 0.01";
    // Must match the border that TileRasteriser uses. With radius 0.5 and cell size 0.25 it is 2 +
    // 3 = 5 cells, so tileSize may be at most 245. The cap keeps layer sizes within the unsigned
    // char fields of the layer header.
    const int border = static_cast<int>(std::ceil(p.agentRadius / p.cellSize)) + 3;
    if (p.tileSize < 8 || p.tileSize + 2 * border > 255)
        return "tile size must be at least 8 cells and, with its border, at most 255";
    if (p.maxObstacles < 1 || p.maxAgents < 1) return "obstacle and agent capacity must be at least 1";
    return {};
}

// Frees a Recast object on whichever return leaves Rasterise. Copying is off because two owners
// would free the same pointer twice.
template <class T, void (*Free)(T*)>
struct RecastPtr {
    T* p;
    explicit RecastPtr(T* ptr) : p(ptr) {}
    ~RecastPtr() { Free(p); }
    RecastPtr(const RecastPtr&) = delete;
    RecastPtr& operator=(const RecastPtr&) = delete;
};

// Rasterises the level one tile at a time into height layers for the tile cache.
class TileRasteriser {
public:
    TileRasteriser(const NavMeshGeometry& g, const NavMeshBuildParams& p, const float* origin) : g_(g) {
        cfg_.cs = p.cellSize;
        cfg_.ch = p.cellHeight;
        cfg_.walkableSlopeAngle = p.agentMaxSlope;
        // Height and radius round up and climb rounds down, so the mesh never promises more room
        // than the agent has. With cells of 0.25, height 1.8 becomes 8 cells, climb 0.4 becomes 1
        // and radius 0.6 becomes 3.
        cfg_.walkableHeight = static_cast<int>(std::ceil(p.agentHeight / p.cellHeight));
        cfg_.walkableClimb = static_cast<int>(std::floor(p.agentMaxClimb / p.cellHeight));
        cfg_.walkableRadius = static_cast<int>(std::ceil(p.agentRadius / p.cellSize));
        cfg_.tileSize = p.tileSize;
        cfg_.borderSize = cfg_.walkableRadius + 3;
        // The raster covers the tile plus a border on both sides: 48 cells with a border of 6 make
        // 60.
        cfg_.width = cfg_.height = cfg_.tileSize + 2 * cfg_.borderSize;
        dtVcopy(origin_, origin);
        // Each triangle's footprint, to pick a tile's triangles quickly.
        const int n = g.triangleCount();
        footprint_.resize(static_cast<std::size_t>(n) * 4);
        for (int t = 0; t < n; ++t) {
            float* f = &footprint_[t * 4];
            // Starts inside out, so the first vertex sets both ends of each range.
            f[0] = f[2] = 1e30f;
            f[1] = f[3] = -1e30f;
            for (int k = 0; k < 3; ++k) {
                const float* v = &g.vertices[g.triangles[t * 3 + k] * 3];
                f[0] = std::min(f[0], v[0]), f[1] = std::max(f[1], v[0]);
                f[2] = std::min(f[2], v[2]), f[3] = std::max(f[3], v[2]);
            }
        }
    }

    // Takes one tile from triangles to cache layers: solid spans, walkability filters, compact
    // field, erosion, layers. False means that a Recast or Detour step failed, and Build then
    // gives up the whole mesh.
    bool Rasterise(int tx, int ty, dtTileCache& cache, dtTileCacheCompressor& compressor) {
        const float tileWorld = cfg_.tileSize * cfg_.cs, border = cfg_.borderSize * cfg_.cs;
        // The box reaches a border past the tile so that erosion and the ledge filter see the
        // neighbouring geometry. Without it, each tile edge would look like a drop.
        float bmin[3] = {origin_[0] + tx * tileWorld - border, g_.boundsMin.y, origin_[2] + ty * tileWorld - border};
        float bmax[3] = {origin_[0] + (tx + 1) * tileWorld + border, g_.boundsMax.y, origin_[2] + (ty + 1) * tileWorld + border};
        PickTriangles(bmin, bmax);
        // A tile without triangles is a gap in the level, not a failure. It gets no layer.
        if (tris_.empty()) return true;

        RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
        if (!solid.p || !rcCreateHeightfield(&ctx_, *solid.p, cfg_.width, cfg_.height, bmin, bmax, cfg_.cs, cfg_.ch)) return false;
        const int nt = static_cast<int>(tris_.size() / 3);
        // Triangles start as unwalkable, and the next call marks those that are flat enough for
        // the slope limit.
        areas_.assign(nt, 0);
        rcMarkWalkableTriangles(&ctx_, cfg_.walkableSlopeAngle, g_.vertices.data(), g_.vertexCount(), tris_.data(), nt, areas_.data());
        if (!rcRasterizeTriangles(&ctx_, g_.vertices.data(), g_.vertexCount(), tris_.data(), areas_.data(), nt, *solid.p,
                                  cfg_.walkableClimb))
            return false;
        // This filter makes low steps walkable again, so it runs before the two that take away
        // ledges and spans without headroom. Run last, it could bring back spans they had removed.
        rcFilterLowHangingWalkableObstacles(&ctx_, cfg_.walkableClimb, *solid.p);
        rcFilterLedgeSpans(&ctx_, cfg_.walkableHeight, cfg_.walkableClimb, *solid.p);
        rcFilterWalkableLowHeightSpans(&ctx_, cfg_.walkableHeight, *solid.p);

        RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
        if (!compact.p || !rcBuildCompactHeightfield(&ctx_, cfg_.walkableHeight, cfg_.walkableClimb, *solid.p, *compact.p))
            return false;
        // Shrinks the floor by the agent radius, so an agent's centre may go right up to the mesh
        // edge without its body entering a wall.
        if (!rcErodeWalkableArea(&ctx_, cfg_.walkableRadius, *compact.p)) return false;
        RecastPtr<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet> layers(rcAllocHeightfieldLayerSet());
        if (!layers.p || !rcBuildHeightfieldLayers(&ctx_, *compact.p, cfg_.borderSize, cfg_.walkableHeight, *layers.p))
            return false;
        // The cache and the mesh reserve kLayersPerTile slots per tile, so layers past that number
        // are not added.
        for (int i = 0; i < std::min(layers.p->nlayers, kLayersPerTile); ++i)
            if (!AddLayer(layers.p->layers[i], tx, ty, i, cache, compressor)) return false;
        return true;
    }

private:
    void PickTriangles(const float* bmin, const float* bmax) {
        tris_.clear();
        for (int t = 0, n = g_.triangleCount(); t < n; ++t) {
            const float* f = &footprint_[t * 4];
            // Footprints that merely touch the box are kept. Height is not tested, because a tile
            // spans the full height of the level.
            if (f[1] < bmin[0] || f[0] > bmax[0] || f[3] < bmin[2] || f[2] > bmax[2]) continue;
            tris_.insert(tris_.end(), &g_.triangles[t * 3], &g_.triangles[t * 3] + 3);
        }
    }

    static bool AddLayer(const rcHeightfieldLayer& layer, int tx, int ty, int index, dtTileCache& cache,
                         dtTileCacheCompressor& compressor) {
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = ty;
        header.tlayer = index;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size)))
            return false;
        // With DT_COMPRESSEDTILE_FREE_DATA the cache owns the buffer once addTile succeeds. After
        // a failure it is still ours to free.
        if (dtStatusFailed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            return false;
        }
        return true;
    }

    // Held by reference, so the geometry must outlive the rasteriser.
    const NavMeshGeometry& g_;
    rcConfig cfg_{};
    rcContext ctx_{false};
    float origin_[3];
    std::vector<float> footprint_;  // min x, max x, min z, max z per triangle
    std::vector<int> tris_;
    std::vector<unsigned char> areas_;
};

}  // namespace

// Kept on the heap behind a pointer, so the addresses handed to the tile cache stay put and the
// header needs no Detour types.
struct NavMeshTiles::Callbacks {
    dtTileCacheAlloc alloc;
    PlainCompressor compressor;
    MarkWalkable process;
};

NavMeshTiles::NavMeshTiles() : callbacks_(std::make_unique<Callbacks>()) {}
// Clear runs before the members are destroyed, so the tile cache goes while its allocator still
// exists.
NavMeshTiles::~NavMeshTiles() { Clear(); }

// Also runs on a fresh object, as Build starts with it; Detour's free functions accept null.
// Obstacle refs handed out earlier mean nothing afterwards.
void NavMeshTiles::Clear() {
    dtFreeTileCache(tileCache_);
    dtFreeNavMesh(navMesh_);
    tileCache_ = nullptr;
    navMesh_ = nullptr;
    pending_ = false;
}

bool NavMeshTiles::Build(const NavMeshGeometry& geometry, const NavMeshBuildParams& params, std::string& error) {
    Clear();
    params_ = params;
    if (error = CheckParams(params); !error.empty()) return false;
    if (geometry.empty()) {
        error = "the scene has no static box or mesh colliders to walk on";
        return false;
    }
    const float origin[3] = {geometry.boundsMin.x, geometry.boundsMin.y, geometry.boundsMin.z};
    const float top[3] = {geometry.boundsMax.x, geometry.boundsMax.y, geometry.boundsMax.z};
    int gridW = 0, gridH = 0;
    rcCalcGridSize(origin, top, params.cellSize, &gridW, &gridH);
    // Rounds up, so a part tile at the far edge counts: 100 cells with tiles of 48 give (100 + 47)
    // / 48 = 3.
    const int tilesX = (gridW + params.tileSize - 1) / params.tileSize;
    const int tilesZ = (gridH + params.tileSize - 1) / params.tileSize;
    const int tileSlots = std::max(1, tilesX * tilesZ * kLayersPerTile);
    // A grid of 3 x 3 tiles needs 36 slots, rounded up to 64, which is 6 bits. The limit of 14
    // bits allows 16384 slots, for example 64 x 64 tiles.
    const int tileBits = static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(tileSlots))));
    if (tileBits > kMaxTileBits) {
        error = "the level is too large for the tile size (" + std::to_string(tilesX) + " x " + std::to_string(tilesZ) +
                " tiles); raise tileSize or cellSize";
        return false;
    }

    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, origin);
    cacheParams.cs = params.cellSize;
    cacheParams.ch = params.cellHeight;
    cacheParams.width = cacheParams.height = params.tileSize;
    cacheParams.walkableHeight = params.agentHeight;
    cacheParams.walkableRadius = params.agentRadius;
    cacheParams.walkableClimb = params.agentMaxClimb;
    cacheParams.maxSimplificationError = 1.3f;
    cacheParams.maxTiles = tileSlots;
    cacheParams.maxObstacles = params.maxObstacles;

    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, origin);
    meshParams.tileWidth = meshParams.tileHeight = params.tileSize * params.cellSize;
    meshParams.maxTiles = 1 << tileBits;
    // Tile and polygon bits share 22. With 6 tile bits a tile may have 65536 polygons, with 14
    // only 256.
    meshParams.maxPolys = 1 << (22 - tileBits);

    tileCache_ = dtAllocTileCache();
    navMesh_ = dtAllocNavMesh();
    if (!tileCache_ || !navMesh_ ||
        dtStatusFailed(tileCache_->init(&cacheParams, &callbacks_->alloc, &callbacks_->compressor, &callbacks_->process)) ||
        dtStatusFailed(navMesh_->init(&meshParams))) {
        Clear();
        error = "Detour could not set up a mesh of " + std::to_string(tileSlots) + " tiles";
        return false;
    }
    TileRasteriser rasteriser(geometry, params, origin);
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx)
            if (!rasteriser.Rasterise(tx, tz, *tileCache_, callbacks_->compressor)) {
                Clear();
                error = "Recast failed on tile " + std::to_string(tx) + ", " + std::to_string(tz);
                return false;
            }
    // Runs after the layers of the whole level are in, so a Recast failure above ends the build
    // before any mesh tile is made.
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx) tileCache_->buildNavMeshTilesAt(tx, tz, navMesh_);
    return true;
}

std::uint32_t NavMeshTiles::AddBox(const glm::vec3& center, const glm::vec3& halfExtents, float yawRadians) {
    if (!tileCache_) return 0;
    const float c[3] = {center.x, center.y, center.z}, h[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtObstacleRef ref = 0;
    // Fails when the obstacle pool or the request queue is full. The caller gets 0 and may ask
    // again after an Update.
    if (dtStatusFailed(tileCache_->addBoxObstacle(c, h, yawRadians, &ref))) return 0;
    pending_ = true;
    return ref;
}

void NavMeshTiles::Remove(std::uint32_t obstacle) {
    if (!tileCache_ || obstacle == 0) return;
    // Removal is queued as well: the hole stays in the mesh until Update has run.
    if (dtStatusSucceed(tileCache_->removeObstacle(obstacle))) pending_ = true;
}

bool NavMeshTiles::Update() {
    if (!tileCache_ || !pending_) return false;
    // The tile cache rebuilds one tile per call; all of them are done now, so the way a door
    // opens is there in the frame it opens. The bound only guards against a cache that never settles.
    bool upToDate = false;
    for (int i = 0; i < 1024 && !upToDate; ++i)
        if (dtStatusFailed(tileCache_->update(0.0f, navMesh_, &upToDate))) break;
    // Stays set when the loop ended early, so the next call carries on with the tiles that are
    // left.
    pending_ = !upToDate;
    return true;
}

}  // namespace engine
