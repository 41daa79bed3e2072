#pragma once
// Draws the props and pickups that have models: each model file is read once, cut into its still
// body, its lit (glowing) parts and the nodes that follow the game's moving parts, and every
// piece is drawn for all the props of its kind in one instanced call. The shapes a model stands
// in for are left out of the world's shapes; a prop without a readable model keeps its shapes.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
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
#include "render/PropModels.h"

namespace desktop {

class PropPainter {
public:
    explicit PropPainter(std::filesystem::path folder = engine::DefaultAssetFolder() / "models");
    ~PropPainter();
    PropPainter(const PropPainter&) = delete;
    PropPainter& operator=(const PropPainter&) = delete;

    // This view's props among the shapes of `layers`; the renderers they stand in for go into
    // `drawnByModel`.
    void Collect(const FrameContents& contents, std::uint32_t layers, std::unordered_set<const void*>& drawnByModel);
    // The pickup of this object name from its model at `frame` (world units, unscaled); false
    // when it has none, and the caller draws the pickup's own parts.
    bool AddPickup(std::string_view objectName, const glm::mat4& frame, float flash, float alpha);
    // Sends this view's instances to the GPU: after Collect and the pickups, before drawing.
    void Upload();
    // The lit programs, for the world pass to set their lighting: the solid props' of a kind in a
    // view with `shadowTaps` and `lamps`, and the see-through ones'.
    const ShaderProgram& program(SurfaceKind kind, int shadowTaps, int lamps) const { return lit_.For(kind, shadowTaps, lamps); }
    const ShaderProgram& seeThroughProgram() const { return lit_.SeeThrough(); }
    // Whether this view has solid props of `kind`, or see-through ones.
    bool Has(SurfaceKind kind) const { return solidCount_[static_cast<std::size_t>(kind)] > 0; }
    bool HasSeeThrough() const { return seeThroughCount_ > 0; }
    // The solid props of `kind`, with the lighting already set on their program.
    void Draw(SurfaceKind kind) const;
    // Into the shadow map, with the world pass's shadow program in use.
    void DrawShadows() const;
    // The props faded by the camera, blended (blending and lighting set by the caller).
    void DrawSeeThrough() const;
    bool empty() const { return instances_.empty(); }

private:
    struct Piece;
    struct Model;
    struct Sight {
        const engine::GameObject* root;
        const PropModel* row;
        const Model* model;
        std::vector<const engine::MeshRenderer*> parts;
    };
    const Model* ModelFor(std::string_view file);
    void AddSight(const Sight& sight);
    void AddInstance(const Piece& piece, const glm::mat4& model, glm::vec4 color, engine::MaterialLook look,
                     engine::MaterialSurface surface, float flash);

    FigureModels files_;
    LitVariants lit_;
    std::unordered_map<std::string, std::unique_ptr<Model>> models_;  // empty: no readable file
    std::vector<Sight> sights_;
    std::unordered_map<const engine::GameObject*, std::size_t> sightOf_;
    std::vector<Instance> instances_;
    std::array<std::size_t, kSurfaceKinds> solidCount_{};
    std::size_t seeThroughCount_ = 0;
    InstanceBuffer buffer_;
};

}  // namespace desktop
