#pragma once
// Draws the figures that have models: each model's mesh once on the GPU, each figure one draw
// call with its skeleton's pose (the clips it shows, sampled from the model's own clips). The
// figures it draws are left out of the shapes; the rest keep their parts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/scene/AssetFolder.h"
#include "render/FigureModels.h"
#include "render/FrameContents.h"
#include "render/GlResources.h"
#include "render/LitVariants.h"

namespace desktop {

class FigurePainter {
public:
    explicit FigurePainter(std::filesystem::path folder = engine::DefaultAssetFolder() / "models");
    ~FigurePainter();
    FigurePainter(const FigurePainter&) = delete;
    FigurePainter& operator=(const FigurePainter&) = delete;

    // This view's figures, those with a part among the shapes of `layers`; their parts' renderers
    // go into `drawnByModel`. `time` (seconds) breathes a figure that has played nothing yet.
    void Collect(const FrameContents& contents, double time, std::uint32_t layers, std::unordered_set<const void*>& drawnByModel);
    // A tool in a figure's hand, drawn as the pickup it is (world units, unscaled).
    struct HeldTool {
        std::string_view pickup;
        glm::mat4 frame;
    };
    // The tool object of this name (the joystick hero's "rodused", "hammerused", "keyused") held
    // by the figure whose right-arm part is `rightArmPart`; nothing when that figure is not drawn
    // from a model or the name is no tool's.
    std::optional<HeldTool> ToolInHand(const engine::GameObject& rightArmPart, std::string_view toolObject) const;
    // The tools the roster heroes show this frame ("stick", "hammer", "Key": objects without
    // shapes of their own), in their models' hands.
    const std::vector<HeldTool>& heldTools() const { return held_; }
    // The lit program for a view with `shadowTaps` and `lamps` (figures are plain, untextured),
    // for the world pass to set its lighting.
    const ShaderProgram& program(int shadowTaps, int lamps) const { return lit_.For(SurfaceKind::Plain, shadowTaps, lamps); }
    // Draws every figure but the hero with the lighting already set on that program; see-through
    // figures blend.
    void Draw(int shadowTaps, int lamps) const;
    // The hero, last of all that is opaque: first his silhouette wherever something already drawn
    // stands before him (a crowd of guards, a wall), so that he is always found, then the hero
    // himself over it wherever he is in sight (the lighting set on that program again).
    void DrawHero(const glm::mat4& viewProjection, int shadowTaps, int lamps) const;
    bool hasHero() const;
    void DrawShadows(const glm::mat4& lightViewProjection) const;
    std::size_t count() const { return drawn_.size(); }

private:
    struct Mesh;
    struct Figure {
        const Mesh* mesh;
        glm::mat4 model;
        std::vector<glm::mat4> joints;
        float flash, alpha;
        bool hero;
    };
    enum class Which { Others, Hero, All };
    const Mesh* MeshFor(const ModelFile& model);
    void AddRosterTools(const engine::GameObject& root, const glm::mat4& fist);
    // `flat`: position only, no lighting parameters (the shadow map, the silhouette).
    void DrawAll(const ShaderProgram& program, bool flat, Which which) const;

    FigureModels models_;
    LitVariants lit_;
    ShaderProgram shadow_, silhouette_;
    std::vector<std::pair<const ModelFile*, std::unique_ptr<Mesh>>> meshes_;
    std::vector<Figure> drawn_;
    std::unordered_map<const engine::GameObject*, glm::mat4> hands_;
    std::vector<HeldTool> held_;
    std::vector<ClipWeight> weights_;
};

}  // namespace desktop
