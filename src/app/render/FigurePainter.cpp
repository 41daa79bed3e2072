#include "render/FigurePainter.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/GameObject.h"
#include "engine/render/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "render/Shaders.h"

namespace desktop {

struct FigurePainter::Mesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
    explicit Mesh(const ModelFile& model) {
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glGenBuffers(1, &ebo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        const auto& v = model.vertices();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(ModelVertex)), v.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
        // The file's winding is turned with its x (the reader mirrors it), to face the game's
        // front-face side: each triangle's last two corners swap.
        std::vector<unsigned> i = model.indices();
        for (std::size_t t = 0; t + 2 < i.size(); t += 3) std::swap(i[t + 1], i[t + 2]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(i.size() * sizeof(unsigned)), i.data(), GL_STATIC_DRAW);
        count = static_cast<GLsizei>(i.size());
        const auto attribute = [](GLuint index, int width, std::size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, width, GL_FLOAT, GL_FALSE, sizeof(ModelVertex), reinterpret_cast<void*>(offset));
        };
        attribute(0, 3, offsetof(ModelVertex, position));
        attribute(1, 3, offsetof(ModelVertex, normal));
        attribute(2, 4, offsetof(ModelVertex, color));
        attribute(3, 4, offsetof(ModelVertex, joints));
        attribute(4, 4, offsetof(ModelVertex, weights));
        glBindVertexArray(0);
    }
    ~Mesh() {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
    }
};

FigurePainter::FigurePainter(std::filesystem::path folder)
    : models_(std::move(folder)),
      lit_(shaders::kSkinnedVertex, shaders::kModelDefines),
      shadow_(shaders::kSkinnedShadowVertex, shaders::kShadowFragment),
      silhouette_(shaders::kSkinnedShadowVertex, shaders::kSilhouetteFragment) {
    // Read every model now, with the level, rather than when a figure first shows.
    models_.ReadAll(FigureModels::kRoles);
    for (std::string_view role : FigureModels::kRoles)
        if (const ModelFile* model = models_.Find(role)) MeshFor(*model);
}

namespace {

// The tools a hand holds, by their objects' names: the pickups they are, and how the fist holds
// each (degrees about x and y; the grip's place in the pickup's model).
struct Tool {
    std::string_view object, pickup;
    glm::vec2 turn;
    glm::vec3 grip;
};
constexpr Tool kTools[] = {{"rodused", "Rod", {0, 90}, {0.3f, 0, 0}}, {"hammerused", "Hammer", {90, 0}, {0, -0.2f, 0}},
                           {"keyused", "Key", {0, 90}, {-0.2f, 0, 0}},  {"stick", "Rod", {0, 90}, {0.3f, 0, 0}},
                           {"hammer", "Hammer", {90, 0}, {0, -0.2f, 0}}, {"Key", "Key", {0, 90}, {-0.2f, 0, 0}}};
constexpr std::size_t kRosterTools = 3;  // the last three: the roster hero's

// The hero's silhouette: his jumpsuit's orange, lighter, half see-through so the guard before him
// still shows.
constexpr glm::vec4 kSilhouetteColor{1.0f, 0.7f, 0.25f, 0.6f};

std::optional<FigurePainter::HeldTool> InHand(const glm::mat4& hand, std::string_view toolObject, std::span<const Tool> tools) {
    for (const Tool& tool : tools) {
        if (toolObject != tool.object) continue;
        glm::mat4 frame = glm::rotate(hand, glm::radians(tool.turn.y), glm::vec3(0, 1, 0));
        frame = glm::translate(glm::rotate(frame, glm::radians(tool.turn.x), glm::vec3(1, 0, 0)), -tool.grip);
        return FigurePainter::HeldTool{tool.pickup, frame};
    }
    return std::nullopt;
}

// A figure with a gun of its own among its children (the bonus yard's hero).
bool CarriesGun(const engine::GameObject& root) {
    const engine::Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (const engine::GameObject& child = t.GetChild(i)->gameObject(); child.name() == "Gun" && child.activeInHierarchy()) return true;
    return false;
}

}  // namespace

std::optional<FigurePainter::HeldTool> FigurePainter::ToolInHand(const engine::GameObject& rightArmPart, std::string_view toolObject) const {
    const auto it = hands_.find(&rightArmPart);
    if (it == hands_.end()) return std::nullopt;
    return InHand(it->second, toolObject, std::span(kTools).first(std::size(kTools) - kRosterTools));
}

FigurePainter::~FigurePainter() = default;

const FigurePainter::Mesh* FigurePainter::MeshFor(const ModelFile& model) {
    for (const auto& [file, mesh] : meshes_)
        if (file == &model) return mesh.get();
    meshes_.emplace_back(&model, std::make_unique<Mesh>(model));
    return meshes_.back().second.get();
}

void FigurePainter::Collect(const FrameContents& contents, double time, std::uint32_t layers, std::unordered_set<const void*>& drawnByModel) {
    drawn_.clear();
    hands_.clear();
    held_.clear();
    if (!lit_.ok() || !shadow_.ok()) return;
    for (const FigureSight& sight : contents.figures) {
        if (std::none_of(sight.parts.begin(), sight.parts.end(),
                         [&](const engine::MeshRenderer* part) { return engine::LayerMask::Contains(layers, part->gameObject().layer()); }))
            continue;
        const ModelFile* model = models_.Find(FigureModels::RoleOf(*sight.root));
        if (!model) continue;
        Figure figure{MeshFor(*model), sight.root->transform().localToWorldMatrix(), {}, 0.0f, 1.0f, FigureModels::RoleOf(*sight.root) == "hero"};
        for (const auto* part : sight.parts) {
            drawnByModel.insert(part);
            figure.flash = std::max(figure.flash, part->flash);
            figure.alpha = std::min(figure.alpha, std::max(part->fade, 0.0f));
        }
        weights_.clear();
        if (sight.clips)
            for (const engine::HeldSample& s : *sight.clips)
                if (const ModelClip* clip = model->FindClip(s.clip)) weights_.push_back({clip, s.phase, s.weight});
        if (weights_.empty()) {  // nothing played yet: stand and breathe, a gun carried held low before him
            if (const ModelClip* idle = model->FindClip("idle")) weights_.push_back({idle, static_cast<float>(std::fmod(time, 1.0)), 1.0f});
            // Two parts aim to one part idle: the arms some 60 degrees up, the hands at the gun.
            if (const ModelClip* aim = CarriesGun(*sight.root) ? model->FindClip("fire") : nullptr) weights_.push_back({aim, 0.0f, 2.0f});
        }
        model->Pose(weights_, figure.joints);
        // The fist: a third of an arm below the forearm's joint (or the arm's, lacking one).
        int hand = model->JointOf("RightForeArm");
        if (hand < 0) hand = model->JointOf("RightArm");
        if (hand >= 0)
            for (const auto* part : sight.parts)
                if (part->gameObject().name() == "RightArm") {
                    const glm::mat4 fist = glm::translate(figure.model * figure.joints[static_cast<std::size_t>(hand)] * model->BindPlacement(hand),
                                                          glm::vec3(0, -0.34f, 0.02f));
                    hands_[&part->gameObject()] = fist;
                    AddRosterTools(*sight.root, fist);
                }
        drawn_.push_back(std::move(figure));
    }
}

void FigurePainter::AddRosterTools(const engine::GameObject& root, const glm::mat4& fist) {
    const engine::Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        const engine::GameObject& child = t.GetChild(i)->gameObject();
        if (!child.activeInHierarchy()) continue;
        if (auto tool = InHand(fist, child.name(), std::span(kTools).last(kRosterTools))) held_.push_back(*tool);
    }
}

void FigurePainter::DrawAll(const ShaderProgram& program, bool flat, Which which) const {
    const GLint model = program.Uniform("uModel"), joints = program.Uniform("uJoints");
    const GLint params = flat ? -1 : program.Uniform("uParams"), alpha = flat ? -1 : program.Uniform("uAlpha");
    for (const Figure& f : drawn_) {
        if (which != Which::All && f.hero != (which == Which::Hero)) continue;
        if (flat && f.alpha < 0.5f) continue;
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(f.model));
        glUniformMatrix4fv(joints, static_cast<GLsizei>(f.joints.size()), GL_FALSE, glm::value_ptr(f.joints.front()));
        if (!flat) {
            // Matte, its hit flash, no texture.
            glUniform4f(params, f.alpha < 1.0f ? 3.0f : 0.0f, f.flash, -1.0f, 2.0f);
            glUniform1f(alpha, f.alpha);
            if (f.alpha < 1.0f) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            }
        }
        glBindVertexArray(f.mesh->vao);
        glDrawElements(GL_TRIANGLES, f.mesh->count, GL_UNSIGNED_INT, nullptr);
        DrawCalls::Add();
        if (!flat && f.alpha < 1.0f) glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
}

void FigurePainter::Draw(int shadowTaps, int lamps) const {
    if (drawn_.empty()) return;
    const ShaderProgram& program = lit_.For(SurfaceKind::Plain, shadowTaps, lamps);
    program.Use();
    DrawAll(program, false, Which::Others);
}

bool FigurePainter::hasHero() const {
    return std::any_of(drawn_.begin(), drawn_.end(), [](const Figure& f) { return f.hero; });
}

// The silhouette passes only behind what is drawn (the hero is not yet), nudged towards the eye so
// that where he touches the floor it does not show; it leaves the depth as it was.
void FigurePainter::DrawHero(const glm::mat4& viewProjection, int shadowTaps, int lamps) const {
    if (!hasHero()) return;
    if (silhouette_.ok()) {
        silhouette_.Use();
        silhouette_.Set("uLightViewProjection", viewProjection);
        silhouette_.Set("uColor", kSilhouetteColor);
        glDepthFunc(GL_GREATER);
        glDepthMask(GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -4.0f);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        DrawAll(silhouette_, true, Which::Hero);
        glDisable(GL_BLEND);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LEQUAL);
    }
    const ShaderProgram& program = lit_.For(SurfaceKind::Plain, shadowTaps, lamps);
    program.Use();
    DrawAll(program, false, Which::Hero);
}

void FigurePainter::DrawShadows(const glm::mat4& lightViewProjection) const {
    if (drawn_.empty()) return;
    shadow_.Use();
    shadow_.Set("uLightViewProjection", lightViewProjection);
    DrawAll(shadow_, true, Which::All);
}

}  // namespace desktop
