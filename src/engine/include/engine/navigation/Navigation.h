#pragma once
// The navigation module: builds the scene's navigation mesh when the scene loads (from its static
// colliders, with the scene's NavMeshSettings), carves the obstacles that are on, and moves the
// agents each frame at step 7. No Recast or Detour type appears here.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/EngineModule.h"
#include "engine/navigation/NavMeshBuildParams.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class Scene;

class Navigation final : public EngineModule {
public:
    Navigation();
    ~Navigation() override;

    // The running engine's navigation module, or nullptr.
    static Navigation* Find();

    // Builds the mesh of `scene` now (scene loads do this on their own). False, with one log line
    // naming the fault, when the scene's settings are unusable; a scene with no static colliders
    // simply has no mesh.
    bool Build(Scene& scene);
    bool isBuilt() const;
    const NavMeshBuildParams& params() const;
    // The mesh point nearest to `point` (searching up to about 100 m around it).
    bool NearestPoint(const glm::vec3& point, glm::vec3& onMesh) const;
    // Whether a walk over the mesh (as carved now) leads from the mesh point nearest `from` to a
    // mesh point within `reach` (across the floor) of `to`.
    bool Connected(const glm::vec3& from, const glm::vec3& to, float reach) const;

    // While the debug view is on (DebugDraw), the outlines of the mesh's polygons go to its line
    // buffer each frame after the agents move; this switch leaves them out.
    bool drawDebug = true;
    static constexpr glm::vec4 kDebugColor{0.2f, 0.7f, 1.0f, 1.0f};

    void OnSceneLoaded(Scene& scene) override;
    void OnSceneUnloaded() override;
    void EngineUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    struct Mesh;

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    bool WarpAgent(NavMeshAgent& agent);
    bool RequestPath(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);

    bool Place(NavMeshAgent& agent);
    void PrepareAgent(NavMeshAgent& agent);
    void FollowCrowd(NavMeshAgent& agent, float deltaTime);
    void UpdateObstacles();
    void PollObstacle(NavMeshObstacle& obstacle);
    void Uncarve(NavMeshObstacle& obstacle);
    void DrawMesh() const;

    std::unique_ptr<Mesh> mesh_;  // empty while the scene has no mesh
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshObstacle*> obstacles_;
};

}  // namespace engine
