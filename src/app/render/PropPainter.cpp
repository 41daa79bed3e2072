/*
 * Turns a view's shapes and pickups into instanced draws of model files. The constructor cuts the
 * models into pieces and caches them; Collect groups the view's renderers by prop, and AddSight
 * fits a model to each group, leaving instances in lists held by the pieces. AddPickup adds to the
 * same lists, Upload packs them into one buffer and notes where each list starts, and the draw
 * calls read those ranges. Keep that order in every view: Collect empties the lists, and the draws
 * take their counts from them.
 */
#include "render/PropPainter.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/render/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "render/Shaders.h"
#include "render/SurfaceTextures.h"

namespace desktop {

namespace {

using engine::MaterialLook;
using engine::MaterialSurface;

// Starts inside out, with lo above hi, so the first Add sets both corners and a box that got no
// point is known by its x alone.
struct Box {
    glm::vec3 lo{std::numeric_limits<float>::max()}, hi{-std::numeric_limits<float>::max()};
    bool empty() const { return lo.x > hi.x; }
    void Add(glm::vec3 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    glm::vec3 centre() const { return (lo + hi) * 0.5f; }
    glm::vec3 size() const { return hi - lo; }
};

// The box a primitive shape fills in its own frame.
Box ShapeBox(engine::PrimitiveShape shape) {
    using engine::PrimitiveShape;
    switch (shape) {
        case PrimitiveShape::Capsule:
        case PrimitiveShape::Cylinder: return {{-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}};
        case PrimitiveShape::Quad: return {{-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}};
        default: return {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    }
}

// Moves and scales `from` onto `onto`: stretched to fill it, or as large as fits with its
// proportions, on its floor and centred. A flat side keeps its size.
glm::mat4 Fit(const Box& from, const Box& onto, PropFit fit) {
    const glm::vec3 size = from.size(), room = onto.size();
    glm::vec3 scale;
    // Each axis gets its own ratio; a side near zero on either box takes 1, since it would give an
    // infinite or a flattening scale.
    for (int a = 0; a < 3; ++a) scale[a] = size[a] > 1e-4f && room[a] > 1e-4f ? room[a] / size[a] : 1.0f;
    // The smallest ratio is the largest scale at which no side sticks out: a 2 x 1 x 1 model in a
    // 1 x 2 x 1 room has ratios 0.5, 2 and 1, so it is drawn at 0.5.
    if (fit == PropFit::Keep) {
        float s = std::numeric_limits<float>::max();
        for (int a = 0; a < 3; ++a)
            if (size[a] > 1e-4f && room[a] > 1e-4f) s = std::min(s, room[a] / size[a]);
        scale = glm::vec3(s == std::numeric_limits<float>::max() ? 1.0f : s);
    }
    const glm::vec3 at{onto.centre().x, onto.lo.y, onto.centre().z}, anchor{from.centre().x, from.lo.y, from.centre().z};
    // Read from the right: the model's bottom centre goes to the origin, is scaled there, then
    // moves to the room's bottom centre, so scaling does not lift it off the floor.
    return glm::translate(glm::scale(glm::translate(glm::mat4(1.0f), at), scale), -anchor);
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

// One drawn piece of a model: its body, its glow or one moving node, in the model's rest frame.
struct PropPainter::Piece {
    GpuMesh mesh;
    std::string node;          // the game part it follows; empty for the still body
    bool glow = false;
    Box box;                   // in the node's own frame (the model's, for the body)
    glm::mat4 fromRest{1.0f};  // the model's rest frame into the node's own
    // Mutable because models are held as const while these lists change with every view.
    mutable std::array<std::vector<Instance>, kSurfaceKinds> solid;  // by surface kind
    mutable std::vector<Instance> seeThrough;
    mutable std::array<std::size_t, kSurfaceKinds> solidFirst{};
    mutable std::size_t seeThroughFirst = 0;
};

struct PropPainter::Model {
    std::vector<Piece> pieces;
    Box box;                    // its still body at rest
    bool hingeOnTheRight = false;  // drawn turned, so that the hinges are on the side the door swings about
    bool Moves(std::string_view part) const {
        return std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.node == part; });
    }
};

namespace {

// What a vertex belongs to: the moving node it follows (or none) and whether it glows.
struct PieceKey {
    int node = -1;
    bool glow = false;
    bool operator==(const PieceKey&) const = default;
};

// Climbs from the node to the root. The nearest moving node carries the vertex, but the climb goes
// on past it, because a glow name anywhere on the way makes the vertex glow.
PieceKey KeyOf(const ModelFile& file, int node, std::span<const std::string_view> moving) {
    PieceKey key;
    for (int at = node; at >= 0; at = file.nodes()[static_cast<std::size_t>(at)].parent) {
        const std::string& name = file.nodes()[static_cast<std::size_t>(at)].name;
        if (StartsWith(name, kGlowNode)) key.glow = true;
        if (key.node < 0 && std::find(moving.begin(), moving.end(), name) != moving.end()) key.node = at;
    }
    return key;
}

}  // namespace

PropPainter::PropPainter(std::filesystem::path folder)
    : files_(std::move(folder)),
      lit_(shaders::kWorldVertex, shaders::kModelDefines) {
    // Read every model now, with the level, rather than when a prop first shows.
    std::vector<std::string_view> names(std::begin(kPickups), std::end(kPickups));
    for (const PropModel& row : PropModelTable()) names.push_back(row.model);
    // Without working lit programs nothing is read, and the ModelFor calls below store a null
    // entry for every name.
    if (lit_.ok()) files_.ReadAll(names);
    for (const PropModel& row : PropModelTable()) ModelFor(row.model);
    for (std::string_view pickup : kPickups) ModelFor(pickup);
}

// Defined here because models_ owns Model objects, whose type is incomplete in the header.
PropPainter::~PropPainter() = default;

// Failure is cached too, so an unreadable file is not tried again in every view. The returned
// pointer stays valid as models_ grows, since the map holds unique_ptrs.
const PropPainter::Model* PropPainter::ModelFor(std::string_view name) {
    if (const auto it = models_.find(std::string(name)); it != models_.end()) return it->second.get();
    std::unique_ptr<Model> model;
    if (const ModelFile* file = lit_.ok() ? files_.Find(name) : nullptr) {
        model = std::make_unique<Model>();
        std::vector<glm::mat4> rest;
        file->Pose({}, rest);
        const std::span<const std::string_view> moving = MovingNodesOf(name);
        // Each vertex in the model's rest frame, sorted into its piece.
        std::vector<PieceKey> keys;
        std::vector<std::vector<MeshVertex>> vertices;
        std::vector<std::vector<glm::vec4>> colors;
        std::vector<std::vector<unsigned>> indices;
        std::vector<int> pieceOf(file->vertices().size());
        std::vector<unsigned> indexIn(file->vertices().size());
        for (std::size_t v = 0; v < file->vertices().size(); ++v) {
            const ModelVertex& mv = file->vertices()[v];
            glm::mat4 skin(0.0f);
            int main = 0;
            // All four joints shape the position, but the heaviest alone picks the piece, as a
            // vertex goes into one only; on equal weights the earlier joint stays.
            for (int k = 0; k < 4; ++k) {
                skin += mv.weights[k] * rest.at(static_cast<std::size_t>(mv.joints[k]));
                if (mv.weights[k] > mv.weights[main]) main = k;
            }
            const int node = file->jointNodes().at(static_cast<std::size_t>(mv.joints[main]));
            const PieceKey key = KeyOf(*file, node, moving);
            auto found = std::find(keys.begin(), keys.end(), key);
            if (found == keys.end()) {
                keys.push_back(key);
                vertices.emplace_back();
                colors.emplace_back();
                indices.emplace_back();
                found = keys.end() - 1;
            }
            const std::size_t piece = static_cast<std::size_t>(found - keys.begin());
            const glm::vec3 position(skin * glm::vec4(mv.position, 1.0f));
            if (key.node < 0) model->box.Add(position);
            pieceOf[v] = static_cast<int>(piece);
            indexIn[v] = static_cast<unsigned>(vertices[piece].size());
            // The tiny offset keeps a zero normal from being normalised into NaN.
            vertices[piece].push_back({position, glm::normalize(glm::mat3(skin) * mv.normal + glm::vec3(1e-6f))});
            colors[piece].push_back(mv.color);
        }
        const auto& all = file->indices();
        // Turns the file's vertex numbers into the piece's own. A triangle that spans pieces is
        // dropped, because its corners lie in different vertex lists.
        for (std::size_t i = 0; i + 2 < all.size(); i += 3) {
            const int piece = pieceOf[all[i]];
            if (pieceOf[all[i + 1]] != piece || pieceOf[all[i + 2]] != piece) continue;  // a triangle across pieces
            // The file's winding is turned with its x, to face the game's front-face side.
            for (int k : {0, 2, 1}) indices[static_cast<std::size_t>(piece)].push_back(indexIn[all[i + k]]);
        }
        for (std::size_t p = 0; p < keys.size(); ++p) {
            // A key without whole triangles makes no piece; if its node has no other, Moves() is
            // false for it and that part's shape counts as still.
            if (indices[p].empty()) continue;
            Piece piece;
            piece.glow = keys[p].glow;
            if (keys[p].node >= 0) {
                piece.node = file->nodes()[static_cast<std::size_t>(keys[p].node)].name;
                // The mesh stays in the rest frame; this matrix, applied when the piece is placed,
                // makes it turn about its node rather than the model's origin.
                piece.fromRest = glm::inverse(file->RestPlacement(keys[p].node));
            }
            for (const MeshVertex& v : vertices[p]) piece.box.Add(glm::vec3(piece.fromRest * glm::vec4(v.position, 1.0f)));
            piece.mesh = GpuMesh(vertices[p], indices[p], colors[p]);
            model->pieces.push_back(std::move(piece));
        }
        // Needs the finished box: a hinge at x 0.45 with the box centred on 0 is on the right, and
        // AddSight then turns the body.
        for (std::size_t n = 0; n < file->nodes().size(); ++n)
            if (file->nodes()[n].name == kHingeNode)
                model->hingeOnTheRight = file->RestPlacement(static_cast<int>(n))[3].x > model->box.centre().x;
    }
    return models_.emplace(std::string(name), std::move(model)).first->second.get();
}

void PropPainter::Collect(const FrameContents& contents, std::uint32_t layers, std::unordered_set<const void*>& drawnByModel) {
    sights_.clear();
    sightOf_.clear();
    instances_.clear();
    solidCount_.fill(0);
    seeThroughCount_ = 0;
    for (const auto& [name, model] : models_)
        if (model)
            for (const Piece& piece : model->pieces) {
                for (auto& kind : piece.solid) kind.clear();
                piece.seeThrough.clear();
            }
    // After the clearing, so that no instances of an earlier view remain, and before any renderer
    // is claimed for a model.
    if (!lit_.ok()) return;
    for (const engine::MeshRenderer* mesh : contents.meshes) {
        if (drawnByModel.count(mesh) || !engine::LayerMask::Contains(layers, mesh->gameObject().layer())) continue;
        // The prop is the shape's own object or the nearest of its parents that has a model.
        const std::string_view material = mesh->material ? std::string_view(mesh->material->name) : std::string_view();
        const engine::Transform* at = &mesh->transform();
        // Looks at the object itself and up to three parents. An object with no row passes the
        // search upwards; a row whose model is unreadable ends it, leaving the renderer unclaimed.
        for (int depth = 0; at && depth < 4; ++depth, at = at->parent()) {
            const PropModel* row = FindPropModel(at->gameObject().name(), material);
            if (!row) continue;
            const Model* model = ModelFor(row->model);
            if (!model) break;
            drawnByModel.insert(mesh);
            const engine::GameObject* root = &at->gameObject();
            // Stores an index, since sights_ moves its elements as it grows. The first renderer
            // found under a root sets the row and model for the prop.
            auto [it, added] = sightOf_.emplace(root, sights_.size());
            if (added) sights_.push_back({root, row, model, {}});
            sights_[it->second].parts.push_back(mesh);
            break;
        }
    }
    for (const Sight& sight : sights_) AddSight(sight);
}

void PropPainter::AddSight(const Sight& sight) {
    const glm::mat4 rootWorld = sight.root->transform().localToWorldMatrix();
    // The still body is fitted in the root's frame without its scale, so that a model keeps its
    // proportions on a stretched shape.
    glm::mat4 rootFrame = rootWorld;
    // Leaves turn and position only, so sizes in this frame are in world units: a root scaled 3 x
    // 1 x 1 ends with axes of length 1. A zero axis is not divided.
    for (int axis = 0; axis < 3; ++axis) {
        const float length = glm::length(glm::vec3(rootFrame[axis]));
        if (length > 1e-6f) rootFrame[axis] /= length;
    }
    const glm::mat4 toRoot = glm::inverse(rootWorld), toFrame = glm::inverse(rootFrame);
    const glm::quat rootTurn = sight.root->transform().rotation();
    Box still;  // the shapes the model's still body stands in for, in the root's frame
    float flash = 0.0f, alpha = 1.0f, largest = -1.0f;
    glm::vec4 tint(1.0f);
    for (const engine::MeshRenderer* part : sight.parts) {
        flash = std::max(flash, part->flash);
        alpha = std::min(alpha, std::max(part->fade, 0.0f));
        const glm::mat4 world = part->transform().localToWorldMatrix();
        const Box shape = ShapeBox(part->shape);
        if (sight.row->tinted && part->material) {
            const glm::vec3 size = shape.size();
            // The determinant is the transform's growth in volume: a unit cube scaled 2 x 1 x 3
            // counts as 6. The floor lets quads, whose volume is 0, still be ranked by scale.
            const float volume = std::abs(glm::determinant(glm::mat3(world))) * std::max(size.x * size.y * size.z, 1e-6f);
            if (volume > largest) largest = volume, tint = part->material->color;
        }
        const std::string& name = part->gameObject().name();
        if (!sight.model->Moves(name)) {
            // The bits of corner pick low or high per axis, so 5 is high x, low y, high z. A
            // turned shape can reach furthest at any of the eight.
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 p{corner & 1 ? shape.hi.x : shape.lo.x, corner & 2 ? shape.hi.y : shape.lo.y, corner & 4 ? shape.hi.z : shape.lo.z};
                still.Add(glm::vec3(toFrame * world * glm::vec4(p, 1.0f)));
            }
            continue;
        }
        // A moving node: fitted onto its part, or where the part is and turned as it is turned.
        glm::mat4 place;
        if (sight.row->fit == PropFit::AsMade) {
            const glm::vec3 at(toRoot * glm::vec4(part->transform().position(), 1.0f));
            // The part's turn is taken relative to the root, as rootWorld brings the root's own
            // back: 120 degrees under a root at 90, about one axis, leaves 30. The part's scale is
            // not used.
            place = rootWorld * glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(glm::inverse(rootTurn) * part->transform().rotation());
        }
        // No stop at the first match: a node may have both a plain and a glowing piece.
        for (const Piece& piece : sight.model->pieces)
            if (piece.node == name) {
                const glm::mat4 m = sight.row->fit == PropFit::AsMade ? place : world * Fit(piece.box, shape, sight.row->fit);
                AddInstance(piece, m * piece.fromRest, {glm::vec3(tint), alpha}, sight.row->look, sight.row->surface, flash);
            }
    }
    // When every shape follows a moving node there is no box to fill, so the still body is left
    // out; AsMade needs none.
    if (sight.row->fit != PropFit::AsMade && still.empty()) return;
    glm::mat4 body = sight.row->fit == PropFit::AsMade ? rootWorld : rootFrame * Fit(sight.model->box, still, sight.row->fit);
    if (sight.model->hingeOnTheRight) {
        const glm::vec3 c = sight.model->box.centre();
        // A half turn about the upright line through the box's centre swaps left and right but
        // keeps the box in place, so the fit above still holds.
        body = glm::translate(glm::rotate(glm::translate(body, c), glm::radians(180.0f), glm::vec3(0, 1, 0)), -c);
    }
    for (const Piece& piece : sight.model->pieces)
        if (piece.node.empty()) AddInstance(piece, body, {glm::vec3(tint), alpha}, sight.row->look, sight.row->surface, flash);
}

bool PropPainter::AddPickup(std::string_view objectName, const glm::mat4& frame, float flash, float alpha) {
    const std::string_view pickup = PickupOf(objectName);
    const Model* model = pickup.empty() ? nullptr : ModelFor(pickup);
    if (!model) return false;
    // The vertices are in the rest frame, so one matrix for all the pieces shows the model at
    // rest, moving nodes included.
    for (const Piece& piece : model->pieces) AddInstance(piece, frame, {1, 1, 1, alpha}, MaterialLook::Shiny, MaterialSurface::None, flash);
    return true;
}

void PropPainter::AddInstance(const Piece& piece, const glm::mat4& model, glm::vec4 color, MaterialLook look, MaterialSurface surface,
                              float flash) {
    // Checked before the fade, so a fading glow stays unlit in its own colour while its alpha
    // still sends it to the see-through list.
    if (piece.glow) look = MaterialLook::Emissive, surface = MaterialSurface::None;
    else if (color.w < 1.0f) look = MaterialLook::Transparent;
    Instance instance;
    instance.model = model;
    instance.color = color;
    instance.params = {float(static_cast<int>(look)), flash, float(SurfaceLayer(surface)), SurfaceRepeat(surface)};
    if (color.w < 1.0f) {
        piece.seeThrough.push_back(instance);
        ++seeThroughCount_;
        return;
    }
    const auto kind = static_cast<std::size_t>(KindOf(instance));
    piece.solid[kind].push_back(instance);
    ++solidCount_[kind];
}

void PropPainter::Upload() {
    instances_.clear();
    for (const auto& [name, model] : models_) {
        if (!model) continue;
        for (const Piece& piece : model->pieces) {
            // Lists go in back to back, so each draw is one unbroken range: with two kinds of 3
            // and 2 instances and 1 faded, starting at 10, the starts are 10, 13 and 15.
            for (std::size_t kind = 0; kind < piece.solid.size(); ++kind) {
                piece.solidFirst[kind] = instances_.size();
                instances_.insert(instances_.end(), piece.solid[kind].begin(), piece.solid[kind].end());
            }
            piece.seeThroughFirst = instances_.size();
            instances_.insert(instances_.end(), piece.seeThrough.begin(), piece.seeThrough.end());
        }
    }
    if (!instances_.empty()) buffer_.Upload(instances_);
}

void PropPainter::Draw(SurfaceKind kind) const {
    const auto k = static_cast<std::size_t>(kind);
    for (const auto& [name, model] : models_)
        if (model)
            for (const Piece& piece : model->pieces) piece.mesh.DrawInstances(buffer_, piece.solidFirst[k], piece.solid[k].size());
}

// Glowing pieces cast no shadow, nor do faded ones, as the see-through lists are not read here.
void PropPainter::DrawShadows() const {
    for (const auto& [name, model] : models_)
        if (model)
            for (const Piece& piece : model->pieces)
                if (!piece.glow)
                    for (std::size_t k = 0; k < piece.solid.size(); ++k) piece.mesh.DrawInstances(buffer_, piece.solidFirst[k], piece.solid[k].size());
}

void PropPainter::DrawSeeThrough() const {
    for (const auto& [name, model] : models_)
        if (model)
            for (const Piece& piece : model->pieces) piece.mesh.DrawInstances(buffer_, piece.seeThroughFirst, piece.seeThrough.size());
}

}  // namespace desktop
