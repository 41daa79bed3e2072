#include "render/FrameContents.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/GoalPointer.h"
#include "engine/ui/Radar.h"
#include "engine/ui/ScreenRect.h"
#include "render/FigureModels.h"

namespace desktop {

namespace {

// The materials whose shapes are lamps: their light, its reach and how fast it blinks (0: steady).
struct LampLook {
    std::string_view material;
    glm::vec3 color;
    float reach;
    float blinksPerSecond;
};
constexpr LampLook kLamps[] = {
    {"Alarm", {3.0f, 0.25f, 0.15f}, 9.0f, 1.5f},
    {"Lamp", {1.6f, 1.4f, 0.9f}, 7.0f, 0.0f},
};

void AddLamp(FrameContents& contents, const engine::MeshRenderer& mesh, double time) {
    if (!mesh.material) return;
    for (const LampLook& lamp : kLamps) {
        if (mesh.material->name != lamp.material) continue;
        float strength = 1.0f;
        if (lamp.blinksPerSecond > 0)  // a beacon: bright half the beat, dim the other
            strength = 0.15f + 0.85f * float(std::sin(time * lamp.blinksPerSecond * 6.2831853) > 0.0);
        contents.lights.push_back({mesh.transform().position(), lamp.reach, lamp.color * strength});
        return;
    }
}

// The spawn points' tags and the colour of their hatches.
struct SpawnLook {
    std::string_view tag;
    glm::vec3 color;
};
constexpr SpawnLook kSpawnPoints[] = {{"CellMate", {0.95f, 0.55f, 0.1f}}, {"PolicePos", {0.2f, 0.45f, 0.95f}}};

// A spawn point's hatch lies on the floor under it; a point with no floor there (the level
// frame's own points, beyond a small level's edge) shows none.
void AddSpawnMark(FrameContents& contents, const engine::GameObject& object) {
    for (const SpawnLook& spawn : kSpawnPoints) {
        if (object.tag() != spawn.tag) continue;
        engine::RaycastHit hit;
        const glm::vec3 at = object.transform().position();
        if (engine::Physics::Raycast(at + glm::vec3(0, 0.3f, 0), {0, -1, 0}, hit, 0.9f) && hit.normal.y > 0.7f)
            contents.spawnMarks.push_back({hit.point, spawn.color, object.layer()});
    }
}

// A soft round shadow on the ground under a character, for when the sun casts none.
void AddBlobShadow(FrameContents& contents, const engine::CharacterController& controller) {
    const glm::vec3 feet = controller.transform().position();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(feet + glm::vec3(0, 0.1f, 0), {0, -1, 0}, hit, 6.0f)) return;
    if (hit.collider.get() == &controller) return;
    const float size = controller.radius * 2.4f * (1.0f - std::min(hit.distance / 6.0f, 0.8f));
    contents.blobShadows.push_back({glm::scale(glm::translate(glm::mat4(1.0f), hit.point + glm::vec3(0, 0.02f, 0)), glm::vec3(size, 0.01f, size)),
                                    controller.gameObject().layer()});
}

// The clips a figure's root shows, when it plays any.
const std::vector<engine::HeldSample>* ShownClips(const engine::GameObject& object) {
    if (const auto* animator = object.GetComponent<engine::Animator>().get(); animator && animator->enabled()) return &animator->shownClips();
    if (const auto* animation = object.GetComponent<engine::Animation>().get(); animation && animation->enabled()) return &animation->shownClips();
    return nullptr;
}

bool IsBodyPart(std::string_view name) {
    for (const char* part : engine::FigurePose::kPartNames)
        if (name == part) return true;
    return name == "Legs";  // the roster figures' lower half
}

// A figure that plays nothing and is drawn all the same: a stand-in, or a hero who only walks
// (the bonus yard's).
bool StandsWithoutClips(const engine::GameObject& root) {
    return FigureModels::IsStandIn(root.name()) || (root.tag() == "Player" && root.GetComponent<engine::CharacterController>());
}

// Body parts under the same animated root make one figure; a stand-in's own shape is all of its.
void AddFigurePart(FrameContents& contents, const engine::MeshRenderer& mesh) {
    const engine::Transform* at = mesh.transform().parent();
    if (!IsBodyPart(mesh.gameObject().name()) && !(at && FigureModels::IsStandIn(at->gameObject().name()))) return;
    for (int depth = 0; at && depth < 3; ++depth, at = at->parent()) {
        const engine::GameObject& root = at->gameObject();
        const auto* clips = ShownClips(root);
        if (!clips && !StandsWithoutClips(root)) continue;
        for (FigureSight& figure : contents.figures)
            if (figure.root == &root) return figure.parts.push_back(&mesh);
        contents.figures.push_back({&root, {&mesh}, clips});
        return;
    }
}

}  // namespace

void FrameContents::Gather(const engine::Scene& scene, double time) {
    *this = {};
    for (const auto& object : scene.objects()) {
        if (!object->activeInHierarchy()) continue;
        if (object->GetComponent<engine::ScreenRect>()) {
            screenElements.push_back(object.get());
            if (auto pointer = object->GetComponent<engine::GoalPointer>(); pointer && pointer->enabled()) goal = pointer.get();
            continue;
        }
        AddSpawnMark(*this, *object);
        for (const auto& component : object->components()) {
            const engine::Component* c = component.get();
            if (auto* mesh = dynamic_cast<const engine::MeshRenderer*>(c); mesh && mesh->enabled()) {
                meshes.push_back(mesh);
                AddLamp(*this, *mesh, time);
                AddFigurePart(*this, *mesh);
            } else if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(c); sprite && sprite->enabled()) {
                sprites.push_back(sprite);
            } else if (auto* text = dynamic_cast<const engine::TextMesh*>(c)) {
                texts.push_back(text);
            } else if (auto* controller = dynamic_cast<const engine::CharacterController*>(c); controller && controller->enabled()) {
                AddBlobShadow(*this, *controller);
            } else if (auto* radar = dynamic_cast<const engine::Radar*>(c); radar && radar->enabled()) {
                radars.push_back(radar);
            }
        }
    }
}

}  // namespace desktop
