/*
 * Runs the agents and obstacles of a scene on one navigation mesh. Build makes the mesh, its
 * island labels, a Detour query and a crowd, then places the agents already signed in. In each
 * frame EngineUpdate carves obstacle changes, passes the agents' wishes to the crowd, steps it,
 * and writes the results back to the transforms. Change stamps tell moves made by this module from
 * moves made by game code, so a stamp must be taken after each write to a transform. Without a
 * mesh, agents and obstacles stay listed and wait for the next Build.
 */
#include "engine/navigation/Navigation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

#include "NavMeshGeometry.h"
#include "NavMeshIslands.h"
#include "NavMeshTiles.h"
#include "engine/Debug.h"
#include "engine/DebugDraw.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSettings.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kArriveEpsilon = 0.05f;  // how close counts as there when the stopping distance is 0
constexpr float kMinTurnSpeed = 0.05f;   // slower than this, an agent keeps its facing
constexpr float kRestSpeed = 0.1f;       // slower than this, a stopped agent counts as standing
constexpr float kSearchReach = 100.0f;   // how far from a destination the mesh is looked for

glm::vec3 Vec(const float* v) { return {v[0], v[1], v[2]}; }

std::string Describe(const glm::vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
    return text;
}

// Path length to the end of the agent's corridor: through its next corners, then straight on.
float PathLength(const dtCrowdAgent& ag) {
    // From (0,0,0) through corners (3,0,0) and (3,0,4) to a target at (3,0,10) this gives 3 + 4 +
    // 6 = 13. The crowd knows only the next few corners, so the last leg can come out shorter than
    // the real way.
    float length = 0.0f;
    glm::vec3 at = Vec(ag.npos);
    for (int i = 0; i < ag.ncorners; ++i) {
        const glm::vec3 corner = Vec(&ag.cornerVerts[i * 3]);
        length += glm::distance(at, corner);
        at = corner;
    }
    // A last corner flagged as the end is the target itself, so nothing is added then.
    if (ag.ncorners == 0 || !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END))
        length += glm::distance(at, Vec(ag.corridor.getTarget()));
    return length;
}

// Angle about +y measured from +z: a vector along +x gives a quarter turn.
float YawOf(const glm::vec3& v) { return std::atan2(v.x, v.z); }

}  // namespace

// Groups what belongs to one built mesh, so resetting a single pointer drops it together. The
// destructor body frees the crowd and the query first; the tiles they point into are destroyed
// after it, as members.
struct Navigation::Mesh {
    NavMeshTiles tiles;
    NavMeshIslands islands;
    dtNavMeshQuery* query = nullptr;
    dtCrowd* crowd = nullptr;
    dtQueryFilter filter;

    ~Mesh() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
    }

    // Nearest polygon, searching ever wider boxes around the point.
    dtPolyRef Nearest(const glm::vec3& point, glm::vec3& onMesh) const {
        const NavMeshBuildParams& p = tiles.params();
        const float at[3] = {point.x, point.y, point.z};
        // Half widths are 2, 16 and 100, and the height grows by the same factors. The small box
        // comes first because it is cheap and usually enough.
        for (float scale : {1.0f, 8.0f, kSearchReach / 2.0f}) {
            const float extents[3] = {2.0f * scale, p.agentHeight * scale, 2.0f * scale};
            dtPolyRef ref = 0;
            float nearest[3];
            // Detour reports success even when the box holds no polygon, so the ref has to be
            // checked too. When nothing is found, onMesh is not written.
            if (dtStatusSucceed(query->findNearestPoly(at, extents, &filter, &ref, nearest)) && ref) {
                onMesh = Vec(nearest);
                return ref;
            }
        }
        return 0;
    }

    // Radius and height come from the build parameters, not from the agent, because the mesh was
    // eroded for that one size. Negative speed or acceleration counts as 0.
    dtCrowdAgentParams AgentParams(const NavMeshAgent& agent) const {
        const NavMeshBuildParams& p = tiles.params();
        dtCrowdAgentParams a{};
        a.radius = p.agentRadius;
        a.height = p.agentHeight;
        a.maxAcceleration = std::max(0.0f, agent.acceleration);
        a.maxSpeed = std::max(0.0f, agent.speed);
        a.collisionQueryRange = p.agentRadius * 5.0f;  // neighbours and walls this near are looked at
        a.pathOptimizationRange = p.agentRadius * 30.0f;
        a.separationWeight = 2.0f;
        // No velocity-sampling avoidance: it keeps agents a radius off the mesh edge (which is
        // already the radius off the walls), so they could not reach points by a wall. Separation
        // and the crowd's overlap resolution keep agents apart.
        a.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
        return a;
    }
};

Navigation::Navigation() = default;
Navigation::~Navigation() = default;

Navigation* Navigation::Find() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->FindModule<Navigation>() : nullptr;
}

bool Navigation::isBuilt() const { return mesh_ != nullptr; }

const NavMeshBuildParams& Navigation::params() const {
    // Static, so the returned reference stays valid while there is no mesh. A reference into a
    // mesh lasts until that mesh is replaced or dropped.
    static const NavMeshBuildParams defaults;
    return mesh_ ? mesh_->tiles.params() : defaults;
}

bool Navigation::NearestPoint(const glm::vec3& point, glm::vec3& onMesh) const {
    return mesh_ && mesh_->Nearest(point, onMesh) != 0;
}

// True when both points snap to the same island and the snapped end lies within reach of `to`,
// measured flat. If the mesh nearest to `to` is 0.5 away, a reach of 1 passes and 0.25 does not.
// The start has no such limit.
bool Navigation::Connected(const glm::vec3& from, const glm::vec3& to, float reach) const {
    if (!mesh_) return false;
    glm::vec3 start, end;
    const dtPolyRef a = mesh_->Nearest(from, start), b = mesh_->Nearest(to, end);
    if (!a || !b || glm::length(glm::vec2(end.x - to.x, end.z - to.z)) > reach) return false;
    const int island = mesh_->islands.IslandOf(a);
    return island >= 0 && island == mesh_->islands.IslandOf(b);
}

// Replaces the mesh. False means that the build failed, and true with no mesh means that there was
// nothing to walk on. The old mesh is gone in both cases.
bool Navigation::Build(Scene& scene) {
    // Crowd indices and carve marks belong to the old mesh. They are cleared before it goes, or
    // they would be taken for entries of the new one.
    for (NavMeshAgent* agent : agents_)
        if (agent->crowdIndex_ >= 0 && mesh_) mesh_->crowd->removeAgent(agent->crowdIndex_);
    for (NavMeshAgent* agent : agents_) agent->crowdIndex_ = -1;
    for (NavMeshObstacle* obstacle : obstacles_) obstacle->carved_ = false;
    mesh_.reset();

    const Ref<NavMeshSettings> settings = scene.FindObjectOfType<NavMeshSettings>();
    const NavMeshBuildParams params = settings ? settings->params() : NavMeshBuildParams{};
    const NavMeshGeometry geometry = NavMeshGeometry::FromScene(scene);
    if (geometry.empty()) return true;  // nothing to walk on: a menu, say

    auto mesh = std::make_unique<Mesh>();
    std::string error;
    bool ok = mesh->tiles.Build(geometry, params, error);
    if (ok) {
        mesh->query = dtAllocNavMeshQuery();
        mesh->crowd = dtAllocCrowd();
        ok = mesh->query && mesh->crowd && dtStatusSucceed(mesh->query->init(mesh->tiles.navMesh(), 2048)) &&
             mesh->crowd->init(params.maxAgents, params.agentRadius, mesh->tiles.navMesh());
        if (!ok) error = "Detour could not set up its queries for " + std::to_string(params.maxAgents) + " agents";
    }
    if (!ok) {
        Debug::LogError("Navigation mesh of scene \"" + scene.name() + "\" not built: " + error);
        return false;
    }
    // Stored only after every part was set up, so other methods can take a non-null mesh_ to have
    // a query and a crowd.
    mesh_ = std::move(mesh);

    // Carving comes before labelling and placing, so islands and agents start from the cut mesh.
    // Label is called here as well because UpdateObstacles skips it when no obstacle changed.
    UpdateObstacles();
    mesh_->islands.Label(*mesh_->tiles.navMesh());
    for (NavMeshAgent* agent : agents_) Place(*agent);
    return true;
}

void Navigation::OnSceneLoaded(Scene& scene) { Build(scene); }

void Navigation::OnSceneUnloaded() {
    mesh_.reset();
    agents_.clear();
    obstacles_.clear();
}

void Navigation::EngineUpdate(float deltaTime, float /*unscaledDeltaTime*/) {
    if (!mesh_) return;
    // Obstacles first, so agents plan on this frame's mesh.
    UpdateObstacles();
    for (NavMeshAgent* agent : agents_) PrepareAgent(*agent);
    // At a delta of 0 the crowd stands still, but obstacles and new destinations are still taken
    // in.
    if (deltaTime > 0.0f) mesh_->crowd->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : agents_) FollowCrowd(*agent, deltaTime);
    if (drawDebug && DebugDraw::enabled()) DrawMesh();
}

// ---- agents -------------------------------------------------------------------------------------

void Navigation::AddAgent(NavMeshAgent& agent) {
    // An agent may sign in before the mesh exists; Build places it then.
    agents_.push_back(&agent);
    if (mesh_) Place(agent);
}

void Navigation::RemoveAgent(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0 && mesh_) mesh_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    std::erase(agents_, &agent);
}

// Puts the agent on the mesh point nearest to its object and enters it in the crowd anew. Needs
// mesh_. On failure crowdIndex_ stays -1, and the stamp taken here keeps PrepareAgent from trying
// again until the object moves. The warning flag limits the message to one per run of failures.
bool Navigation::Place(NavMeshAgent& agent) {
    if (agent.crowdIndex_ >= 0) mesh_->crowd->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    Transform& t = agent.transform();
    glm::vec3 onMesh;
    if (!mesh_->Nearest(t.position(), onMesh)) {
        if (!agent.warnedOffMesh_)
            Debug::LogWarning("NavMeshAgent on \"" + agent.gameObject().name() + "\": no navigation mesh near " +
                              Describe(t.position()));
        agent.warnedOffMesh_ = true;
        agent.stamp_ = t.changeStamp();
        return false;
    }
    const float at[3] = {onMesh.x, onMesh.y, onMesh.z};
    const dtCrowdAgentParams params = mesh_->AgentParams(agent);
    agent.crowdIndex_ = mesh_->crowd->addAgent(at, &params);
    if (agent.crowdIndex_ < 0) {
        if (!agent.warnedOffMesh_)
            Debug::LogError("NavMeshAgent on \"" + agent.gameObject().name() + "\": more than " +
                            std::to_string(mesh_->tiles.params().maxAgents) + " agents (raise NavMeshSettings.maxAgents)");
        agent.warnedOffMesh_ = true;
        agent.stamp_ = t.changeStamp();
        return false;
    }
    agent.warnedOffMesh_ = false;
    agent.appliedSpeed_ = agent.speed;
    agent.appliedAcceleration_ = agent.acceleration;
    agent.holding_ = false;
    // A new crowd entry has no target, so an existing destination has to be requested again.
    agent.needsRequest_ = agent.hasDestination_;
    t.SetPosition(onMesh);
    // Taken after SetPosition, or the snap to the mesh would look like a move by game code and
    // place the agent again next frame.
    agent.stamp_ = t.changeStamp();
    return true;
}

// Place reads the transform, so the object must already stand where the agent is to go.
bool Navigation::WarpAgent(NavMeshAgent& agent) { return mesh_ && Place(agent); }

// Turns the agent's destination into a crowd target on its own island. False means that no target
// was set: the agent is off the mesh and the request is kept, or there is no mesh near the
// destination and the destination is dropped.
bool Navigation::RequestPath(NavMeshAgent& agent) {
    agent.needsRequest_ = false;
    agent.arrived_ = false;
    if (agent.crowdIndex_ < 0) {
        agent.needsRequest_ = true;  // handed over once the agent is on a mesh
        return false;
    }
    glm::vec3 target;
    dtPolyRef ref = mesh_->Nearest(agent.destination_, target);
    // On another island than the agent: the nearest point it can walk to instead.
    const int island = mesh_->islands.IslandOf(mesh_->crowd->getAgent(agent.crowdIndex_)->corridor.getFirstPoly());
    // An agent without a known island (-1) keeps the plain nearest point, as there is nothing to
    // compare with.
    if (ref && island >= 0 && mesh_->islands.IslandOf(ref) != island)
        ref = mesh_->islands.Nearest(*mesh_->query, mesh_->filter, island, agent.destination_, kSearchReach, target);
    if (!ref) {
        Debug::LogWarning("NavMeshAgent on \"" + agent.gameObject().name() + "\": no navigation mesh near the destination " +
                          Describe(agent.destination_));
        agent.hasDestination_ = false;
        agent.remainingDistance_ = 0.0f;
        mesh_->crowd->resetMoveTarget(agent.crowdIndex_);
        return false;
    }
    const float at[3] = {target.x, target.y, target.z};
    mesh_->crowd->requestMoveTarget(agent.crowdIndex_, ref, at);
    // Kept for measuring the distance while the path is still being worked out, and for noticing a
    // push after arrival.
    agent.heading_ = target;
    return true;
}

// Brings the crowd entry in line with the component before the crowd steps. Placing comes first,
// since the later steps need a valid crowd index.
void Navigation::PrepareAgent(NavMeshAgent& agent) {
    // Off the mesh: try again only once the object has been moved.
    if (agent.crowdIndex_ < 0 && (agent.transform().changeStamp() == agent.stamp_ || !Place(agent))) return;
    // Placed somewhere else by game code: the agent goes with its object.
    if (agent.transform().changeStamp() != agent.stamp_ && !Place(agent)) return;
    if (agent.speed != agent.appliedSpeed_ || agent.acceleration != agent.appliedAcceleration_) {
        const dtCrowdAgentParams params = mesh_->AgentParams(agent);
        mesh_->crowd->updateAgentParameters(agent.crowdIndex_, &params);
        agent.appliedSpeed_ = agent.speed;
        agent.appliedAcceleration_ = agent.acceleration;
    }
    // Acts only on the change. Stopping drops the crowd target; going on asks for the path again,
    // because the crowd no longer has it.
    if (agent.isStopped != agent.holding_) {
        agent.holding_ = agent.isStopped;
        if (agent.isStopped) mesh_->crowd->resetMoveTarget(agent.crowdIndex_);
        else agent.needsRequest_ = agent.hasDestination_;
    }
    const dtCrowdAgent& ag = *mesh_->crowd->getAgent(agent.crowdIndex_);
    // The destination was cleared while the crowd still had a target, so the agent would walk on.
    if (!agent.hasDestination_ && ag.targetState != DT_CROWDAGENT_TARGET_NONE) mesh_->crowd->resetMoveTarget(agent.crowdIndex_);
    if (agent.isStopped || !agent.hasDestination_) return;
    // Pushed away from where it stopped: walk back.
    const glm::vec3 at = Vec(ag.npos);
    // Waits until the agent has slowed down, so one that is still braking or being pushed does not
    // plan again. The margin on top of the stopping distance keeps it from going back and forth
    // over small shifts.
    if (agent.arrived_ && glm::length(Vec(ag.vel)) < kRestSpeed &&
        glm::distance(at, agent.heading_) > agent.stoppingDistance + NavMeshAgent::kReplanDistance)
        agent.needsRequest_ = true;
    if (agent.needsRequest_) RequestPath(agent);
}

// Copies position and facing from the crowd to the transform, then works out the remaining
// distance and whether the agent has arrived.
void Navigation::FollowCrowd(NavMeshAgent& agent, float deltaTime) {
    if (agent.crowdIndex_ < 0) return;
    const dtCrowdAgent& ag = *mesh_->crowd->getAgent(agent.crowdIndex_);
    Transform& t = agent.transform();
    const glm::vec3 at = Vec(ag.npos);
    agent.velocity_ = Vec(ag.vel);
    // An agent at rest leaves its transform untouched.
    if (at != t.position()) t.SetPosition(at);
    const glm::vec3 flat(agent.velocity_.x, 0.0f, agent.velocity_.z);
    if (glm::length(flat) > kMinTurnSpeed && deltaTime > 0.0f) {
        const float current = YawOf(t.forward());
        // Wraps the difference to the shorter way round: from 170 to -170 degrees it is -340,
        // which becomes +20.
        const float turn = std::remainder(YawOf(flat) - current, 2.0f * glm::pi<float>());
        const float step = glm::radians(std::max(0.0f, agent.angularSpeed)) * deltaTime;
        // At 120 degrees per second and a delta of 1/60 the turn is at most 2 degrees. The
        // rotation is made from yaw alone, so a tilt of the object is lost when it turns.
        if (turn != 0.0f) t.SetRotation(glm::angleAxis(current + std::clamp(turn, -step, step), glm::vec3(0, 1, 0)));
    }
    // Taken after both writes, so PrepareAgent does not mistake them for a move by game code.
    agent.stamp_ = t.changeStamp();

    if (!agent.hasDestination_) {
        agent.remainingDistance_ = 0.0f;
        return;
    }
    if (ag.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        agent.arrived_ = true;  // no way there: stay put until the destination or the mesh changes
        agent.heading_ = at;
    }
    // Without a valid path there are no corners to add up, so the straight distance to the heading
    // is given.
    if (agent.arrived_ || agent.isStopped || ag.targetState != DT_CROWDAGENT_TARGET_VALID) {
        agent.remainingDistance_ = glm::distance(at, agent.heading_);
        return;
    }
    agent.heading_ = Vec(ag.corridor.getTarget());  // the nearest reachable point when cut short
    agent.remainingDistance_ = PathLength(ag);
    // Let go of the target a braking distance early, so the agent comes to rest within reach.
    const float speed = glm::length(agent.velocity_);
    // Distance needed to stop, v * v / 2a: at speed 4 and acceleration 8 it is 1. With a stopping
    // distance of 0, the target is let go at 1.05. The check avoids dividing by 0.
    const float braking = agent.acceleration > 0.0f ? speed * speed / (2.0f * agent.acceleration) : 0.0f;
    if (agent.remainingDistance_ <= std::max(agent.stoppingDistance, kArriveEpsilon) + braking) {
        agent.arrived_ = true;
        mesh_->crowd->resetMoveTarget(agent.crowdIndex_);
    }
}

// ---- obstacles ----------------------------------------------------------------------------------

void Navigation::AddObstacle(NavMeshObstacle& obstacle) {
    obstacles_.push_back(&obstacle);
    // The box is only queued here; the hole appears with the next UpdateObstacles.
    if (mesh_) PollObstacle(obstacle);
}

void Navigation::RemoveObstacle(NavMeshObstacle& obstacle) {
    // Must come before the obstacle leaves the list, as nothing would close its hole later.
    Uncarve(obstacle);
    std::erase(obstacles_, &obstacle);
}

// Needs mesh_. The obstacles are polled first, so that one tile update covers the changes of the
// frame.
void Navigation::UpdateObstacles() {
    for (NavMeshObstacle* obstacle : obstacles_) PollObstacle(*obstacle);
    if (!mesh_->tiles.Update()) return;
    // Labels go by polygon index, and a rebuilt tile has a new set of polygons. A closed door may
    // also have split an island.
    mesh_->islands.Label(*mesh_->tiles.navMesh());
    // Rebuilt tiles have new polygons: every agent on its way plans again.
    for (NavMeshAgent* agent : agents_)
        if (agent->hasDestination_ && !agent->isStopped) agent->needsRequest_ = true;
}

// Compares the obstacle with its last carve and queues a new one if something changed. A moved box
// gives a removal and an addition in the same frame.
void Navigation::PollObstacle(NavMeshObstacle& obstacle) {
    const Ref<BoxCollider> box = obstacle.GetComponent<BoxCollider>();
    if (!box && !obstacle.warnedNoBox_) {
        Debug::LogWarning("NavMeshObstacle on \"" + obstacle.gameObject().name() + "\": no BoxCollider to carve");
        obstacle.warnedNoBox_ = true;
    }
    // Turning off carve or the collider, or losing the collider, leads to Uncarve below.
    const bool wanted = obstacle.carve && box && box->enabled();
    Transform& t = obstacle.transform();
    // Collider centre and size are compared on their own because they can change without the
    // transform moving.
    if (wanted && obstacle.carved_ && obstacle.stamp_ == t.changeStamp() && obstacle.center_ == box->center &&
        obstacle.size_ == box->size)
        return;  // unchanged: the common case
    Uncarve(obstacle);
    if (!wanted || !mesh_) return;

    // The world box around the collider, grown by the agent radius (the carve is not eroded) and
    // reaching a step down so the floor it stands on is cut.
    glm::vec3 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the signs: 5 is binary 101 and gives (+, -, +). The factor
        // is 0.5 because size is the full edge length.
        const glm::vec3 sign((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        const glm::vec3 corner = t.TransformPoint(box->center + sign * box->size);
        lo = glm::min(lo, corner);
        hi = glm::max(hi, corner);
    }
    const NavMeshBuildParams& p = mesh_->tiles.params();
    // Lying low enough to step over (a door that has fallen flat, a burst wall's rubble), it blocks nobody.
    if (hi.y - lo.y <= p.agentMaxClimb) return;
    lo -= glm::vec3(p.agentRadius, p.agentMaxClimb, p.agentRadius);
    hi += glm::vec3(p.agentRadius, 0.0f, p.agentRadius);
    // Centre and half extents of the grown box. The yaw is 0 because the box is already aligned to
    // the world axes.
    obstacle.obstacleRef_ = mesh_->tiles.AddBox((lo + hi) * 0.5f, (hi - lo) * 0.5f, 0.0f);
    if (!obstacle.obstacleRef_) return;  // the cache is busy or full: tried again next frame
    obstacle.carved_ = true;
    // Stored only after the cache took the box; a refused one must not pass as unchanged.
    obstacle.stamp_ = t.changeStamp();
    obstacle.center_ = box->center;
    obstacle.size_ = box->size;
}

// Can be called on an obstacle that is not carved, and without a mesh. The marks are cleared in
// both cases.
void Navigation::Uncarve(NavMeshObstacle& obstacle) {
    if (obstacle.carved_ && mesh_) mesh_->tiles.Remove(obstacle.obstacleRef_);
    obstacle.carved_ = false;
    obstacle.obstacleRef_ = 0;
}

// ---- debug view ---------------------------------------------------------------------------------

void Navigation::DrawMesh() const {
    const glm::vec3 lift(0.0f, 0.05f, 0.0f);  // above the floor it lies on
    const dtNavMesh& nav = *mesh_->tiles.navMesh();
    for (int t = 0; t < nav.getMaxTiles(); ++t) {
        const dtMeshTile* tile = nav.getTile(t);
        if (!tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Other polygon types, such as off-mesh links, have no outline to draw.
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            for (int v = 0; v < poly.vertCount; ++v) {
                const float* a = &tile->verts[poly.verts[v] * 3];
                // The modulo joins the last vertex to the first, which closes the outline.
                const float* b = &tile->verts[poly.verts[(v + 1) % poly.vertCount] * 3];
                DebugDraw::AddLine(Vec(a) + lift, Vec(b) + lift, kDebugColor);
            }
        }
    }
}

REGISTER_ENGINE_MODULE(Navigation, ModuleRank::Navigation)

}  // namespace engine
