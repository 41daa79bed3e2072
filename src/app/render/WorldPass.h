#pragma once
// The lit world as one camera sees it: the sky, the sun's shadow map, every shape drawn in
// instanced runs (one draw call per shape and pass), see-through shapes back to front, the
// particles, the world's texts and the debug view.
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "render/FrameContents.h"
#include "render/GlResources.h"
#include "render/LitVariants.h"
#include "engine/scene/AssetFolder.h"
#include "render/PictureTextures.h"
#include "render/RenderQuality.h"

namespace engine {
class Camera;
}

namespace desktop {

class BatchPainter;
class FigurePainter;
class PropPainter;
class Particles;
class ShadowMap;
class SurfaceTextures;

struct WorldView {
    glm::mat4 view{1.0f}, projection{1.0f};
    glm::vec3 eye{0.0f};
    float nearPlane = 0.3f, farPlane = 1000.0f;
    int layers = -1;
    glm::vec3 background{0.0f};  // display colour: the sky at the horizon, and the fog's colour
    bool sky = false;            // draw the sky behind (a perspective camera that clears)
    bool lit = true;             // sun shadows and lamps (the minimap has neither)
    bool fog = true;
    const engine::Camera* camera = nullptr;  // texts and debug lines are drawn for cameras only
};

// Whether the top of the opaque box `box` (its model matrix, a unit cube's) fills the whole view
// of `viewProjection`, so that no sky can show past it.
bool TopFillsView(const glm::mat4& box, const glm::mat4& viewProjection);

class WorldPass {
public:
    WorldPass(const SurfaceTextures& surfaces, BatchPainter& painter);
    ~WorldPass();

    void SetQuality(const QualityLevel& level);
    // Low memory: the sprite pictures go, to be read again when drawn.
    void DropCaches() { pictures_.Clear(); }
    // Gathers what `view` sees at `time` (seconds), for Draw; false when it sees nothing at all.
    bool Prepare(const FrameContents& contents, const WorldView& view, double time, const Particles* particles);
    // Draws what Prepare gathered into the bound framebuffer at the bound viewport; the shadow pass
    // leaves and restores both (`viewport`: x, y, width, height).
    void Draw(const FrameContents& contents, const WorldView& view, glm::ivec4 viewport, GLuint framebuffer, const Particles* particles);

private:
    struct Run {
        engine::PrimitiveShape shape;
        std::size_t first, count;
        SurfaceKind kind;  // of the opaque runs
    };
    void Collect(const FrameContents& contents, const WorldView& view, double time);
    void AddMesh(const engine::MeshRenderer& mesh, glm::vec3 eye, double time);
    // A tool in the hand of a figure drawn from a model: drawn as its pickup's model, in the hand.
    bool AddHeldTool(const engine::MeshRenderer& mesh, float alpha);
    void AddSpawnHatch(const SpawnMark& mark, glm::vec3 eye);
    void Add(engine::PrimitiveShape shape, const glm::mat4& model, glm::vec4 color, engine::MaterialLook look,
             engine::MaterialSurface surface, float flash, glm::vec3 eye);
    // Whether an opaque box's top fills the view, so that the sky needs no drawing.
    bool FloorHidesSky(const WorldView& view) const;
    // The opaque runs, a variant of the lit program for each kind.
    void DrawRuns(const std::vector<Run>& runs, const WorldView& view, const glm::mat4& lightViewProjection, int shadowTaps);
    void DrawSky(const WorldView& view);
    void DrawShadows(const glm::mat4& lightViewProjection);
    void SetLighting(const ShaderProgram& program, const WorldView& view, const glm::mat4& lightViewProjection);
    void DrawTexts(const FrameContents& contents, const WorldView& view);
    void DrawDebugLines(const glm::mat4& viewProjection);

    const SurfaceTextures& surfaces_;
    BatchPainter& painter_;
    LitVariants lit_;
    ShaderProgram shadow_, sky_;
    std::vector<GpuMesh> meshes_;
    std::unique_ptr<ShadowMap> shadowMap_;
    std::unique_ptr<FigurePainter> figures_;
    std::unique_ptr<PropPainter> props_;
    std::unordered_set<const void*> drawnByModel_;  // part renderers a figure's model stands in for
    QualityLevel quality_{};
    InstanceBuffer instanceBuffer_;
    // This view's instances: opaque ones by shape and surface kind (casters nearest first, then
    // the floors, highest first), then the see-through ones far to near.
    static constexpr int kOpaqueBuckets = 5 * kSurfaceKinds;
    std::vector<std::pair<float, Instance>> opaque_[kOpaqueBuckets];
    std::vector<std::pair<float, std::pair<engine::PrimitiveShape, Instance>>> transparent_;
    std::vector<Instance> instances_;
    std::vector<Run> casterRuns_, floorRuns_, transparentRuns_;
    std::vector<PointLight> lights_;
    int lampVariant_ = 0;  // the lamp count of this view's lit variants
    bool skyHidden_ = false;
    // Sprites that show a picture (the picture menus' levels), drawn with the see-through shapes.
    struct PictureSprite {
        GLuint texture;
        glm::mat4 model;
        glm::vec4 tint;
    };
    PictureTextures pictures_{engine::DefaultAssetFolder() / "pictures"};
    std::vector<PictureSprite> pictureSprites_;
    GLuint emptyVao_ = 0;
};

}  // namespace desktop
