#include "level/LevelGoals.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/physics/Physics.h"
#include "hero/HeroController.h"

namespace game {

using namespace engine;

namespace {
constexpr float kMovedUnits = 0.3f;
constexpr float kTurnedCosine = 0.999f;  // about 5 degrees of turn (as a quaternion's half-angle cosine)

// A level's things and places stand at the scene's root, shown; the HUD's "cash" and the "Key" in
// the hero's hand are no goals.
Ref<GameObject> Shown(const Scene& scene, std::string_view name) {
    for (const auto& object : scene.objects())
        if (!object->transform().parent() && object->name() == name && object->activeInHierarchy()) return object.get();
    return {};
}

// A beaten foe may lie a while before he is carried off; his character controller is off by then.
bool Standing(const GameObject& foe) {
    const Ref<CharacterController> body = foe.GetComponent<CharacterController>();
    return !body || body->enabled();
}
}  // namespace

const std::vector<GoalStep>& LevelGoals::StepsOf(int scene) {
    static const std::vector<GoalStep> none;
    for (const LevelGoalRow& row : LevelGoalRows())
        if (row.scene == scene) return row.steps;
    return none;
}

void LevelGoals::Start() {
    steps_ = &StepsOf(SceneManager::activeSceneIndex());
    progress_.assign(steps_->size(), {});
}

// Once over, a step stays over: a thing taken or a door opened does not come back.
bool LevelGoals::Over(const GoalStep& step, Progress& p) const {
    if (p.over) return true;
    if (step.until == GoalStep::Until::Struck) return p.over = HeroController::isRoommateHit;
    // Looked up by name until it first shows, then followed by its handle.
    if (!p.seen) {
        p.thing = Shown(*gameObject().scene(), step.names.front());
        if (!p.thing) return false;
        p.seen = true;
        p.position = p.thing->transform().position();
        p.rotation = p.thing->transform().rotation();
        return false;
    }
    if (!p.thing || !p.thing->activeInHierarchy()) return p.over = true;
    const Transform& t = p.thing->transform();
    if (step.until == GoalStep::Until::Opened)
        p.over = glm::length(t.position() - p.position) > kMovedUnits || std::abs(glm::dot(t.rotation(), p.rotation)) < kTurnedCosine;
    return p.over;
}

const GoalStep* LevelGoals::waitingForKills() const {
    if (!steps_ || now_ >= steps_->size()) return nullptr;
    const GoalStep& step = (*steps_)[now_];
    return step.kills > 0 && !progress_[now_].seen ? &step : nullptr;
}

Ref<GameObject> LevelGoals::Mark(const GoalStep& step) {
    const Scene& scene = *gameObject().scene();
    if (Ref<GameObject> thing = Shown(scene, step.names.front())) {
        current_ = step.names.front();
        return thing;
    }
    Ref<GameObject> nearest;
    if (const Ref<GameObject> hero = GameObject::FindWithTag("Player")) {
        const glm::vec3 from = hero->transform().position();
        float best = 0.0f;
        for (std::string_view name : step.foes) {
            const Ref<GameObject> foe = Shown(scene, name);
            if (!foe || !Standing(*foe)) continue;
            const float d = glm::distance(foe->transform().position(), from);
            if (nearest && d >= best) continue;
            nearest = foe;
            best = d;
            current_ = name;
        }
    }
    if (nearest) return nearest;
    for (std::size_t i = 1; i < step.names.size(); ++i)
        if (Ref<GameObject> place = Shown(scene, step.names[i])) {
            current_ = step.names[i];
            return place;
        }
    return {};
}

void LevelGoals::Update() {
    if (!steps_) return;
    // The first step not over marks; a step that a later one overtook (its thing never showed) is passed by.
    now_ = steps_->size();
    for (std::size_t i = steps_->size(); i-- > 0;)
        if (!Over((*steps_)[i], progress_[i])) now_ = i;
        else break;
    current_ = {};
    const Ref<GameObject> goal = now_ < steps_->size() ? Mark((*steps_)[now_]) : Ref<GameObject>();
    if (pointer) pointer->goal = goal ? Ref<Transform>(&goal->transform()) : Ref<Transform>();
}

void LevelGoals::reflect(Reflection<LevelGoals>& r) { r.field("pointer", &LevelGoals::pointer); }
REGISTER_COMPONENT(LevelGoals)

}  // namespace game
