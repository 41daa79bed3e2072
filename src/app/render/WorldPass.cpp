/*
 * Turns what one view sees into sorted instance runs, then into GL draw calls. Prepare runs
 * Collect, which sorts shapes into buckets, packs them into one instance buffer, and picks the
 * lamps and their shader variant. Draw works from those results, so it must follow the Prepare for
 * the same view. It renders the shadow map first if there is one, then opaque shapes, sky and
 * blended shapes, with SetLighting run on a lit program before its draws. The sort key of an
 * opaque instance also tells whether it casts a shadow, and both passes rely on that.
 */
#include "render/WorldPass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/DebugDraw.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "render/BatchPainter.h"
#include "render/FigurePainter.h"
#include "render/Particles.h"
#include "render/PrimitiveMeshes.h"
#include "render/PropLooks.h"
#include "render/PropPainter.h"
#include "render/Shaders.h"
#include "render/ShadowMap.h"
#include "render/SurfaceTextures.h"

namespace desktop {

namespace {

using engine::MaterialLook;
using engine::MaterialSurface;
using engine::PrimitiveShape;

// The key light (the sun, or the ceiling's lamps indoors) and the sky and ground light.
const glm::vec3 kLightDirection = glm::normalize(glm::vec3(-0.35f, -0.85f, 0.4f));
constexpr glm::vec3 kSunColor{1.0f, 0.95f, 0.85f};
constexpr glm::vec3 kSkyAmbient{0.3f, 0.33f, 0.4f};
constexpr glm::vec3 kGroundAmbient{0.14f, 0.12f, 0.1f};
constexpr float kShadowReach = 45.0f;  // world units from the camera that get sun shadows

// Lamps cast no shadow, nor does the floor: nothing lies under it to be shaded, and leaving it out
// spares the shadow pass most of its pixels.
constexpr float kNoShadow = 1e6f;
// World height of the top of a unit cube under this matrix, however it is turned: the centre plus
// half of each axis's vertical extent. A box 2 high centred at y = 1 gives 1 + 0.5 * 2 = 2.
float TopOf(const glm::mat4& model) { return model[3].y + 0.5f * (std::abs(model[0].y) + std::abs(model[1].y) + std::abs(model[2].y)); }
// A floor slab whose top lies at 0 fails the height test, while a crate standing on it passes.
// See-through shapes are not asked: Add sends them elsewhere first.
bool CastsShadow(const glm::mat4& model, MaterialLook look) { return look != MaterialLook::Emissive && TopOf(model) > 0.05f; }

// Where an opaque shape goes in its run: the casters nearest first, then the rest (floors,
// the ground under the level) from the highest top down, so that a floor hides the ground below
// it before the ground is shaded.
float DrawOrder(const glm::mat4& model, MaterialLook look, float distance) {
    // Casters must stay below kNoShadow, since Collect counts the keys under it to find where the
    // casters end.
    if (CastsShadow(model, look)) return distance;
    // A top at 0 gives 1e6 + 1000 and one at -1 gives 1e6 + 1100, so the higher is drawn first.
    // Near a million a float moves in steps of 0.0625, and the factor of 100 keeps small height
    // differences from vanishing in them. Tops above 10 share one key.
    return kNoShadow + 100.0f * std::clamp(10.0f - TopOf(model), 0.0f, 100.0f);
}

// Whether a lamp's reach touches what the camera sees: the sphere against the view's six planes.
bool LightsTheView(const PointLight& light, const glm::mat4& viewProjection) {
    // Transposed so that m[i] is a row of the matrix: clip space keeps -w <= x <= w, and each such
    // bound is row 3 plus or minus row i.
    const glm::mat4 m = glm::transpose(viewProjection);
    for (int i = 0; i < 3; ++i)
        for (float side : {1.0f, -1.0f}) {
            const glm::vec4 plane = m[3] + side * m[i];
            const float length = glm::length(glm::vec3(plane));
            // The plane is not normalized, so the reach is scaled by its length instead. The test
            // errs towards keeping a lamp: a sphere just off a corner of the view may pass.
            if (glm::dot(glm::vec3(plane), light.position) + plane.w < -light.reach * length) return false;
        }
    return true;
}

// Reads the enum's value as a cell in a grid of three columns, row by row. Value 4 is column 1,
// row 1, so a block 100 wide and 40 high moves by (-50, 20), which centres it on the origin.
glm::vec2 TextAnchorOffset(engine::TextAnchor anchor, float width, float height) {
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    return {-width * 0.5f * column, height * 0.5f * row};
}

}  // namespace

bool TopFillsView(const glm::mat4& box, const glm::mat4& viewProjection) {
    // Only a box standing upright, its top level, is tried.
    const auto level = [](glm::vec3 axis) { return std::abs(axis.y) <= 1e-4f * glm::length(axis); };
    // With the x and z axes level the whole top lies at one height, so the single value `top`
    // describes it.
    if (!level(box[0]) || !level(box[2]) || box[1].y <= 0.0f) return false;
    const float top = box[3].y + 0.5f * box[1].y;
    const glm::mat4 toWorld = glm::inverse(viewProjection), toBox = glm::inverse(box);
    // The rays through the view's four corners all land on the top between the near and far
    // planes: the top is convex, so every ray between them lands on it too.
    for (const float x : {-1.0f, 1.0f})
        for (const float y : {-1.0f, 1.0f}) {
            // Clip depth -1 is the near plane and 1 the far one. The division by w below undoes
            // the perspective.
            const glm::vec4 nearW = toWorld * glm::vec4(x, y, -1.0f, 1.0f), farW = toWorld * glm::vec4(x, y, 1.0f, 1.0f);
            const glm::vec3 nearPoint = glm::vec3(nearW) / nearW.w, farPoint = glm::vec3(farW) / farW.w;
            // Each corner ray must start above the top and end below it. A view that reaches the
            // horizon or looks from underneath fails here, and the divisor in the next step is
            // sure to be positive.
            if (nearPoint.y <= top || farPoint.y >= top) return false;
            // The share of the ray above the top: from y = 10 to y = -30 with the top at 0 it is
            // 10 / 40, a quarter of the way.
            const glm::vec3 hit = nearPoint + (farPoint - nearPoint) * ((nearPoint.y - top) / (nearPoint.y - farPoint.y));
            const glm::vec3 local(toBox * glm::vec4(hit, 1.0f));
            // In the box's own space its sides lie at -0.5 and 0.5, whatever its size or turn
            // about the vertical.
            if (std::abs(local.x) > 0.5f || std::abs(local.z) > 0.5f) return false;
        }
    return true;
}

WorldPass::WorldPass(const SurfaceTextures& surfaces, BatchPainter& painter)
    : surfaces_(surfaces),
      painter_(painter),
      lit_(shaders::kWorldVertex),
      shadow_(shaders::kShadowVertex, shaders::kShadowFragment),
      sky_(shaders::kFullScreenVertex, shaders::kSkyFragment) {
    // In the order of engine::PrimitiveShape.
    const MeshData shapes[] = {MakeBox(), MakeSphere(), MakeCapsule(), MakeCylinder(), MakeQuad()};
    // The meshes are looked up by the enum's value when drawn, so a shape added to the enum needs
    // its mesh at the same place here.
    for (const MeshData& m : shapes) meshes_.push_back(GpuMesh(m.vertices, m.indices));
    // DrawSky has no vertex data, but a core profile context still wants a vertex array bound for
    // a draw. A GL context must therefore be current here and in the destructor.
    glGenVertexArrays(1, &emptyVao_);
    figures_ = std::make_unique<FigurePainter>();
    props_ = std::make_unique<PropPainter>();
}

// Defined here, where the painters and the shadow map are complete types, because the header only
// declares them and their unique_ptrs must be able to delete them.
WorldPass::~WorldPass() { glDeleteVertexArrays(1, &emptyVao_); }

// A null shadowMap_ stands for "no sun shadows" throughout the class. Call this before Prepare,
// not between it and Draw: Collect has by then chosen between blob shadows and the map and cut the
// lamps to the limit. The map is made anew only when its size changes.
void WorldPass::SetQuality(const QualityLevel& level) {
    quality_ = level;
    if (level.shadowMapSize <= 0) shadowMap_.reset();
    else if (!shadowMap_ || shadowMap_->size() != level.shadowMapSize) shadowMap_ = std::make_unique<ShadowMap>(level.shadowMapSize);
}

void WorldPass::Add(PrimitiveShape shape, const glm::mat4& model, glm::vec4 color, MaterialLook look, MaterialSurface surface,
                    float flash, glm::vec3 eye) {
    Instance instance;
    instance.model = model;
    instance.color = color;
    // Four values packed into one vector for the shader: look, flash, surface layer, and how the
    // surface repeats.
    instance.params = {float(static_cast<int>(look)), flash, float(SurfaceLayer(surface)), SurfaceRepeat(surface)};
    // Measured to the shape's origin, not its nearest face, so a large shape is ordered by its
    // middle.
    const float distance = glm::distance(eye, glm::vec3(model[3]));
    // Alpha decides as well as look: an Emissive shape at alpha 0.35, such as a blob shadow,
    // belongs with the blended ones. The opaque buckets are indexed by shape first and surface
    // kind second, which Collect undoes.
    if (look == MaterialLook::Transparent || color.w < 0.999f)
        transparent_.push_back({distance, {shape, instance}});
    else  // shapes that cast no shadow last in their run, so the shadow pass can stop before them
        opaque_[static_cast<int>(shape) * kSurfaceKinds + static_cast<int>(KindOf(instance))].push_back({DrawOrder(model, look, distance), instance});
}

void WorldPass::AddMesh(const engine::MeshRenderer& mesh, glm::vec3 eye, double time) {
    const engine::Material* material = mesh.material.get();
    // A mesh without a material is drawn white, matte and with no surface.
    glm::vec4 color = material ? material->color : glm::vec4(1.0f);
    MaterialLook look = material ? material->look : MaterialLook::Matte;
    MaterialSurface surface = material ? material->surface : MaterialSurface::None;
    // Fading multiplies the material's own alpha, so 0.8 at a fade of 0.5 becomes 0.4. An Emissive
    // shape keeps its look so that it still glows; its lower alpha is enough for Add to blend it.
    if (mesh.fade < 1.0f) {
        color.w *= std::max(mesh.fade, 0.0f);
        if (look != MaterialLook::Emissive) look = MaterialLook::Transparent;
    }
    const glm::mat4 model = mesh.transform().localToWorldMatrix();
    // Comes after the fade so that the tool fades with its mesh, and returns at once so that the
    // tool isn't drawn a second time as a plain shape.
    if (AddHeldTool(mesh, color.w)) return;
    // A pickup's shape is its child "look".
    const engine::Transform* parent = mesh.transform().parent();
    const std::string& name = mesh.gameObject().name() == "look" && parent ? parent->gameObject().name() : mesh.gameObject().name();
    const PropLook* prop = FindPropLook(name);
    if (!prop) {
        // The pieces of a thing wear its surface (a breakable wall's three pieces its cracks).
        if (const PropLook* whole = parent ? FindPropLook(parent->gameObject().name()) : nullptr; whole && whole->surface)
            surface = *whole->surface;
        return Add(mesh.shape, model, color, look, surface, mesh.flash, eye);
    }
    // A look that only adds to the shape keeps it here, with the look's surface if it names one
    // and the material's otherwise.
    if (!prop->replacesShape) Add(mesh.shape, model, color, look, prop->surface.value_or(surface), mesh.flash, eye);
    const glm::mat4 frame = PropFrame(*prop, model, time);
    // The lengths of the matrix's axes are the mesh's world size, without its turn. PartModel gets
    // it beside the frame.
    const glm::vec3 scale{glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))};
    // The stronger of the two wins, so a flash still shows on a prop that glints weakly at that
    // moment.
    const float glint = std::max(PropGlint(*prop, glm::vec3(model[3]), time), mesh.flash);
    // AddPickup reports whether it took the prop. If it didn't, the parts below build it out of
    // primitives.
    if (prop->replacesShape && props_->AddPickup(name, frame, glint, color.w)) return;
    for (const PropPart& part : prop->parts) {
        glm::vec4 partColor = part.color;
        // A part fades with its mesh. Once that is below full alpha each part goes see-through,
        // glowing ones included.
        partColor.w *= color.w;
        Add(part.shape, PartModel(part, frame, scale), partColor, color.w < 1.0f ? MaterialLook::Transparent : part.look,
            MaterialSurface::None, glint, eye);
    }
}

// True only when the hand holds this tool and AddPickup accepts it. Without a parent there is no
// arm to ask about, and false lets AddMesh go on with the usual shape.
bool WorldPass::AddHeldTool(const engine::MeshRenderer& mesh, float alpha) {
    const engine::Transform* arm = mesh.transform().parent();
    const auto tool = arm ? figures_->ToolInHand(arm->gameObject(), mesh.gameObject().name()) : std::nullopt;
    return tool && props_->AddPickup(tool->pickup, tool->frame, mesh.flash, alpha);
}

void WorldPass::AddSpawnHatch(const SpawnMark& mark, glm::vec3 eye) {
    // A steel hatch let into the floor, a glow of its colour through the slats, inside a rim of
    // yellow and black warning stripes: someone comes up here, not a door or a drain.
    const glm::mat4 at = glm::translate(glm::mat4(1.0f), mark.position + glm::vec3(0, 0.012f, 0));
    const glm::vec4 steel{0.16f, 0.17f, 0.18f, 1.0f}, slat{0.09f, 0.095f, 0.1f, 1.0f};
    const glm::vec4 warning[] = {{0.95f, 0.72f, 0.08f, 1.0f}, {0.05f, 0.05f, 0.05f, 1.0f}};
    constexpr int kStripes = 8;
    // A stripe is 1.75 / 8 = 0.21875 long. kEdge is the middle line of the band, (1.75 - 0.2) / 2
    // = 0.775, so the band's outer edge falls on half the rim, 0.875.
    constexpr float kRim = 1.75f, kBand = 0.2f, kStripe = kRim / kStripes, kEdge = (kRim - kBand) * 0.5f;
    for (int k = 0; k < kStripes; ++k) {
        // The middle of stripe k: the first lies at -0.875 + 0.109 = -0.766, and the last mirrors
        // it.
        const float along = -kRim * 0.5f + kStripe * (k + 0.5f);
        for (float side : {-kEdge, kEdge}) {
            Add(PrimitiveShape::Box, glm::scale(glm::translate(at, {along, -0.004f, side}), {kStripe, 0.02f, kBand}), warning[k % 2],
                MaterialLook::Matte, MaterialSurface::None, 0.0f, eye);
            Add(PrimitiveShape::Box, glm::scale(glm::translate(at, {side, -0.004f, along}), {kBand, 0.02f, kStripe}), warning[(k + 1) % 2],
                MaterialLook::Matte, MaterialSurface::None, 0.0f, eye);
        }
    }
    Add(PrimitiveShape::Box, glm::scale(at, {1.3f, 0.02f, 1.3f}), steel, MaterialLook::Shiny, MaterialSurface::None, 0.0f, eye);
    // The layers rise in small steps so that they don't flicker against each other: above `at` the
    // rim's top is at 0.006, the steel's at 0.010, the glow's at 0.016 and the slats' at 0.022.
    // For a mark at height 0 that stays under the 0.05 at which a shape casts a shadow.
    Add(PrimitiveShape::Box, glm::scale(glm::translate(at, {0, 0.006f, 0}), {1.1f, 0.02f, 1.1f}), glm::vec4(mark.color * 0.45f, 1.0f),
        MaterialLook::Emissive, MaterialSurface::None, 0.0f, eye);
    // Five slats 0.11 wide at steps of 0.21 leave gaps of 0.10 for the glow.
    for (int i = -2; i <= 2; ++i)
        Add(PrimitiveShape::Box, glm::scale(glm::translate(at, {0.21f * i, 0.012f, 0}), {0.11f, 0.02f, 1.1f}), slat, MaterialLook::Shiny,
            MaterialSurface::None, 0.0f, eye);
}

// Gathers the view in three stages: fill the buckets, flatten them into one instance buffer with
// runs pointing into it, then choose the lamps. Each list is emptied first, as the same pass may
// serve several views.
void WorldPass::Collect(const FrameContents& contents, const WorldView& view, double time) {
    for (auto& bucket : opaque_) bucket.clear();
    transparent_.clear();
    const auto drawn = [&](const engine::GameObject& object) {
        return engine::LayerMask::Contains(static_cast<std::uint32_t>(view.layers), object.layer());
    };
    drawnByModel_.clear();
    // Both painters come before the mesh loop because they are handed drawnByModel_, and the loop
    // leaves out each renderer found in it.
    figures_->Collect(contents, time, static_cast<std::uint32_t>(view.layers), drawnByModel_);
    props_->Collect(contents, static_cast<std::uint32_t>(view.layers), drawnByModel_);
    for (const FigurePainter::HeldTool& tool : figures_->heldTools()) props_->AddPickup(tool.pickup, tool.frame, 0.0f, 1.0f);
    for (const auto* mesh : contents.meshes)
        if (drawn(mesh->gameObject()) && !drawnByModel_.count(mesh)) AddMesh(*mesh, view.eye, time);
    pictureSprites_.clear();
    for (const auto* sprite : contents.sprites) {
        if (!drawn(sprite->gameObject())) continue;
        // The quad is one unit wide, so the sprite's size is applied before its transform.
        const glm::mat4 model = sprite->transform().localToWorldMatrix() * glm::scale(glm::mat4(1.0f), glm::vec3(sprite->size, 1.0f));
        // Zero means there is no picture for this sprite, which is then drawn as a plain coloured
        // quad.
        if (const GLuint picture = pictures_.Find(sprite->sprite)) {
            pictureSprites_.push_back({picture, model, sprite->color});
            continue;
        }
        Add(PrimitiveShape::Quad, model, sprite->color * sprite->materialColor(), MaterialLook::Emissive, MaterialSurface::None, 0.0f,
            view.eye);
    }
    const auto inLayers = [&](int layer) { return engine::LayerMask::Contains(static_cast<std::uint32_t>(view.layers), layer); };
    for (const SpawnMark& mark : contents.spawnMarks)
        if (inLayers(mark.layer)) AddSpawnHatch(mark, view.eye);
    if (!shadowMap_ || !view.lit)
        for (const BlobShadow& blob : contents.blobShadows)
            if (inLayers(blob.layer))
                Add(PrimitiveShape::Sphere, blob.model, {0.0f, 0.0f, 0.0f, 0.35f}, MaterialLook::Emissive, MaterialSurface::None, 0.0f,
                    view.eye);

    // One buffer: the opaque runs by shape, then the see-through ones far to near in runs of a shape.
    instances_.clear();
    casterRuns_.clear();
    floorRuns_.clear();
    transparentRuns_.clear();
    for (int bucketIndex = 0; bucketIndex < kOpaqueBuckets; ++bucketIndex) {
        auto& bucket = opaque_[bucketIndex];
        const auto shape = static_cast<PrimitiveShape>(bucketIndex / kSurfaceKinds);
        const auto kind = static_cast<SurfaceKind>(bucketIndex % kSurfaceKinds);
        // Ascending keys put the casters first and the rest behind them, so each bucket splits
        // into at most two runs. Keys 3, 12 and 1001000 give a caster run of two and a floor run
        // of one.
        std::sort(bucket.begin(), bucket.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const std::size_t first = instances_.size();
        std::size_t casters = 0;
        for (const auto& [distance, instance] : bucket) {
            instances_.push_back(instance);
            if (distance < kNoShadow) ++casters;
        }
        if (casters) casterRuns_.push_back({shape, first, casters, kind});
        if (casters < bucket.size()) floorRuns_.push_back({shape, first + casters, bucket.size() - casters, kind});
    }
    // Needs the opaque buckets filled, and spares the test for a view that draws no sky.
    skyHidden_ = view.sky && FloorHidesSky(view);
    // Farthest first, since blending is right only when the nearer shape is laid over the farther.
    std::sort(transparent_.begin(), transparent_.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [distance, item] : transparent_) {
        // A new run starts at each change of shape, which keeps the depth order at the price of
        // more draw calls: box, box, sphere, box makes three runs. The kind is just a filler here.
        if (transparentRuns_.empty() || transparentRuns_.back().shape != item.first)
            transparentRuns_.push_back({item.first, instances_.size(), 0, SurfaceKind::Plain});
        instances_.push_back(item.second);
        ++transparentRuns_.back().count;
    }
    // The runs hold offsets into instances_, so the upload waits until the last one is in.
    instanceBuffer_.Upload(instances_);
    props_->Upload();

    // The lamps nearest the eye that reach into the view light it.
    lights_.clear();
    if (view.lit)
        for (const PointLight& light : contents.lights)
            if (LightsTheView(light, view.projection * view.view)) lights_.push_back(light);
    // Sorted before the cut below, so that the lamps dropped are the farthest from the eye.
    std::sort(lights_.begin(), lights_.end(), [&](const PointLight& a, const PointLight& b) {
        return glm::distance(a.position, view.eye) < glm::distance(b.position, view.eye);
    });
    if (lights_.size() > static_cast<std::size_t>(quality_.maxPointLights)) lights_.resize(quality_.maxPointLights);
    // The shaders come in variants for set lamp counts. A variant with room to spare gets its
    // extra lamps blacked out in SetLighting; one with too little makes the list shrink again.
    lampVariant_ = LampVariantFor(static_cast<int>(lights_.size()));
    if (lights_.size() > static_cast<std::size_t>(lampVariant_)) lights_.resize(static_cast<std::size_t>(lampVariant_));
}

bool WorldPass::FloorHidesSky(const WorldView& view) const {
    const glm::mat4 viewProjection = view.projection * view.view;
    // A single box has to fill the view by itself: two floors that only cover it together don't
    // count, and the sky is then drawn as usual.
    for (int kind = 0; kind < kSurfaceKinds; ++kind)
        for (const auto& [order, instance] : opaque_[static_cast<int>(PrimitiveShape::Box) * kSurfaceKinds + kind])
            if (TopFillsView(instance.model, viewProjection)) return true;
    return false;
}

// Collect runs whatever the answer, so the lists match this view even when false is returned.
// Texts are looked at here because Collect doesn't gather them.
bool WorldPass::Prepare(const FrameContents& contents, const WorldView& view, double time, const Particles* particles) {
    Collect(contents, view, time);
    const bool textsShow = view.camera && std::any_of(contents.texts.begin(), contents.texts.end(), [&](const engine::TextMesh* text) {
        return !text->text.empty() && view.camera->Draws(text->gameObject());
    });
    return !instances_.empty() || figures_->count() || !props_->empty() || !pictureSprites_.empty() || particles || textsShow ||
           (view.sky && !skyHidden_) || engine::DebugDraw::enabled();
}

void WorldPass::Draw(const FrameContents& contents, const WorldView& view, glm::ivec4 viewport, GLuint framebuffer,
                     const Particles* particles) {
    glm::mat4 lightViewProjection(1.0f);
    const bool shadows = shadowMap_ && view.lit;
    if (shadows) {
        // Only the part of the view within kShadowReach is fitted, which spends the map's texels
        // near the camera.
        lightViewProjection = shadowMap_->Fit(view.view, view.projection, view.nearPlane, view.farPlane, kShadowReach, kLightDirection);
        DrawShadows(lightViewProjection);
        // The shadow pass drew into the map's own target, so the caller's framebuffer and viewport
        // have to be put back before the first visible draw.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    }
    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass: the sky lies exactly on the far plane, at the same depth as a
    // cleared buffer.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // the engine's world is left-handed
    glDisable(GL_BLEND);
    // Near to far for the depth test to spare the shading of what is hidden: what stands first
    // (the shapes, then the props), then the floors and the ground under them, then the figures,
    // which may blend over the floor as they fade.
    const int taps = shadows ? quality_.shadowTaps : 0;
    DrawRuns(casterRuns_, view, lightViewProjection, taps);
    for (int kind = 0; kind < kSurfaceKinds; ++kind) {
        if (!props_->Has(SurfaceKind(kind))) continue;
        // DrawRuns may have left culling off after a quad.
        glEnable(GL_CULL_FACE);
        SetLighting(props_->program(SurfaceKind(kind), taps, lampVariant_), view, lightViewProjection);
        props_->Draw(SurfaceKind(kind));
    }
    DrawRuns(floorRuns_, view, lightViewProjection, taps);
    if (figures_->count()) {
        glEnable(GL_CULL_FACE);
        SetLighting(figures_->program(taps, lampVariant_), view, lightViewProjection);
        figures_->Draw(taps, lampVariant_);
    }
    // Stays off for what follows, so blended shapes show their back faces too.
    glDisable(GL_CULL_FACE);
    if (view.sky && !skyHidden_) DrawSky(view);  // after the opaque shapes: only the pixels they left open
    // Set after the sky, because DrawSky turns blending off and leaves it so.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended shapes are still hidden by solid ones but write no depth, or a near one could cut
    // out what is drawn after it.
    glDepthMask(GL_FALSE);
    if (!transparentRuns_.empty()) SetLighting(lit_.SeeThrough(), view, lightViewProjection);
    for (const Run& run : transparentRuns_) meshes_[static_cast<int>(run.shape)].DrawInstances(instanceBuffer_, run.first, run.count);
    if (props_->HasSeeThrough()) {
        SetLighting(props_->seeThroughProgram(), view, lightViewProjection);
        props_->DrawSeeThrough();
    }
    // The hero after what is see-through: a wall faded because it stands between him and the
    // camera must not veil him (the silhouette still shows him behind what is solid).
    if (figures_->hasHero()) {
        // The hero is drawn as a solid again, with depth writes so that his own parts hide one
        // another. The blended state is put back afterwards for the pictures, particles and texts.
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
        SetLighting(figures_->program(taps, lampVariant_), view, lightViewProjection);
        figures_->DrawHero(view.projection * view.view, taps, lampVariant_);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
    const glm::mat4 viewProjection = view.projection * view.view;
    for (const PictureSprite& sprite : pictureSprites_) painter_.DrawPicture(sprite.texture, viewProjection * sprite.model, sprite.tint);
    if (particles) particles->Draw(viewProjection, view.view);
    if (view.camera) {
        DrawTexts(contents, view);
        DrawDebugLines(viewProjection);
    }
    // Clearing the depth buffer obeys this mask, so leaving it off would keep this view's depths
    // in the next frame.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Goes kind by kind rather than run by run, so each program is bound and given its uniforms at
// most once, and not at all for a kind without runs.
void WorldPass::DrawRuns(const std::vector<Run>& runs, const WorldView& view, const glm::mat4& lightViewProjection, int shadowTaps) {
    for (int kind = 0; kind < kSurfaceKinds; ++kind) {
        bool lit = false;
        for (const Run& run : runs) {
            if (run.kind != SurfaceKind(kind)) continue;
            if (!lit) SetLighting(lit_.For(SurfaceKind(kind), shadowTaps, lampVariant_), view, lightViewProjection);
            lit = true;
            // Quads are seen from both sides.
            if (run.shape == PrimitiveShape::Quad) glDisable(GL_CULL_FACE);
            else glEnable(GL_CULL_FACE);
            meshes_[static_cast<int>(run.shape)].DrawInstances(instanceBuffer_, run.first, run.count);
        }
    }
}

void WorldPass::DrawSky(const WorldView& view) {
    glDepthMask(GL_FALSE);  // it lies on the far plane: the depth test keeps it behind everything
    glDisable(GL_BLEND);
    sky_.Use();
    sky_.Set("uInverseViewProjection", glm::inverse(view.projection * view.view));
    sky_.Set("uEye", view.eye);
    sky_.Set("uHorizon", view.background);
    // kLightDirection is the way the light travels, downwards; the sky needs the way to the sun.
    sky_.Set("uSunDirection", -kLightDirection);
    glBindVertexArray(emptyVao_);
    // Three vertices with no buffer behind them: the vertex shader has to make their positions
    // itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    DrawCalls::Add();
}

void WorldPass::DrawShadows(const glm::mat4& lightViewProjection) {
    shadowMap_->BeginDrawing();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // thin walls and quads cast from both sides
    // Only depth is wanted in the map. The mask must be lifted at the end, or the visible pass
    // would write no colour.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    shadow_.Use();
    shadow_.Set("uLightViewProjection", lightViewProjection);
    for (const Run& run : casterRuns_) meshes_[static_cast<int>(run.shape)].DrawInstances(instanceBuffer_, run.first, run.count);
    figures_->DrawShadows(lightViewProjection);
    // The figures are given the matrix because they bind a program of their own. The props rely on
    // this one being bound; its matrix is still set, as uniforms stay with their program.
    shadow_.Use();
    props_->DrawShadows();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Uniforms belong to a program, so each lit program needs this call for each view before it draws.
// It also binds the program and the textures.
void WorldPass::SetLighting(const ShaderProgram& program, const WorldView& view, const glm::mat4& lightViewProjection) {
    program.Use();
    program.Set("uViewProjection", view.projection * view.view);
    // From the sun's clip space (-1 to 1) to the map's texture coordinates and depth (0 to 1).
    const glm::mat4 toMap = glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)), glm::vec3(0.5f));
    // Halving and then adding 0.5 takes -1 to 0, 0 to 0.5 and 1 to 1.
    program.Set("uShadowFromWorld", toMap * lightViewProjection);
    program.Set("uLightDirection", kLightDirection);
    program.Set("uSunColor", kSunColor);
    program.Set("uSkyAmbient", kSkyAmbient);
    program.Set("uGroundAmbient", kGroundAmbient);
    program.Set("uEye", view.eye);
    program.Set("uFogColor", view.background);
    // With the default far plane of 1000 the fog ends at 120 and starts at 36. Without fog the
    // start is pushed far beyond anything drawn.
    const float fogEnd = std::min(view.farPlane, 120.0f);
    const glm::vec2 fog = view.fog ? glm::vec2(fogEnd * 0.3f, fogEnd) : glm::vec2(1e5f, 2e5f);  // start, end
    // Sent as start and inverse length, here 36 and 1 / 84, so that the shader can multiply. The
    // lower bound avoids a division by zero for a far plane of 0.
    program.Set("uFog", glm::vec2(fog.x, 1.0f / std::max(fog.y - fog.x, 1e-3f)));
    program.Set("uExposure", 0.8f);
    const bool shadows = shadowMap_ && view.lit;
    program.Set("uShadows", shadows ? quality_.shadowTaps : 0);
    program.Set("uShadowTexel", shadows ? 1.0f / shadowMap_->size() : 0.0f);
    surfaces_.Bind(GL_TEXTURE1);
    program.Set("uSurface", 1);
    const std::vector<glm::vec3>& tints = surfaces_.tints();
    // At most 16 tints are sent, and the list must hold at least one, as its first element is
    // read.
    glUniform3fv(program.Uniform("uSurfaceTint"), static_cast<GLsizei>(std::min<std::size_t>(tints.size(), 16)), &tints.front().x);
    if (shadows) shadowMap_->Bind(GL_TEXTURE3);
    // Set even without shadows: left alone it would point at unit 0, and GL refuses to draw when
    // samplers of different types share a unit.
    program.Set("uShadowMap", 3);
    // The variant's lamps past this view's own are given no colour.
    for (int i = 0; i < lampVariant_; ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        // The filler is black with a reach of 1. Without it the program would keep the lamps of an
        // earlier view in these places.
        const PointLight light = i < static_cast<int>(lights_.size()) ? lights_[static_cast<std::size_t>(i)] : PointLight{{0, 0, 0}, 1, {0, 0, 0}};
        // The inverse of the reach travels in w: a reach of 8 is sent as 0.125.
        program.Set(("uPointPosition" + index).c_str(), glm::vec4(light.position, 1.0f / std::max(light.reach, 1e-3f)));
        program.Set(("uPointColor" + index).c_str(), light.color);
    }
}

void WorldPass::DrawTexts(const FrameContents& contents, const WorldView& view) {
    const FontAtlas* font = painter_.font();
    if (!font) return;
    for (const auto* text : contents.texts) {
        if (text->text.empty() || !view.camera->Draws(text->gameObject())) continue;
        // World units for each font pixel: a line height of 0.5 with a 32 pixel font gives 0.0156.
        const float scale = text->lineHeight() / font->pixelHeight();
        auto& vertices = painter_.vertices();
        // The painter's vertex list is shared by the texts, so only those added from here on are
        // moved by this text's matrix.
        const std::size_t first = vertices.size();
        const int lines = 1 + static_cast<int>(std::count(text->text.begin(), text->text.end(), '\n'));
        const float blockHeight = lines * font->pixelHeight() * 1.2f;
        const glm::vec2 offset = TextAnchorOffset(text->anchor, font->Measure(text->text), blockHeight);
        // Laid out in font pixels around the anchor, with the first line starting 0.8 of the
        // font's height below the top of the block.
        painter_.AppendText(text->text, {offset.x, offset.y - font->pixelHeight() * 0.8f}, 1.0f, text->color);
        const glm::mat4 model = text->transform().localToWorldMatrix() * glm::scale(glm::mat4(1.0f), glm::vec3(scale));
        // Moved to world space here on the CPU, so that texts with different transforms can share
        // one flush.
        for (std::size_t i = first; i < vertices.size(); ++i) vertices[i].position = glm::vec3(model * glm::vec4(vertices[i].position, 1.0f));
    }
    painter_.Flush(view.projection * view.view);
}

void WorldPass::DrawDebugLines(const glm::mat4& viewProjection) {
    // The lines go through the same vertex list as the texts, which DrawTexts has flushed by now;
    // leftover triangles would be drawn as lines.
    if (!engine::DebugDraw::enabled() || engine::DebugDraw::lines().empty()) return;
    auto& vertices = painter_.vertices();
    for (const auto& line : engine::DebugDraw::lines()) {
        vertices.push_back({line.from, {-1, -1}, line.color});
        vertices.push_back({line.to, {-1, -1}, line.color});
    }
    glDisable(GL_DEPTH_TEST);  // the debug view shows what walls hide
    painter_.Flush(viewProjection, GL_LINES);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace desktop
