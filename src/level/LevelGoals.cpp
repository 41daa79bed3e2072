#include "level/LevelGoals.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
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
// Where the wave spawners bring foes in, by the spawn points' tags.
constexpr std::string_view kFoesComeFrom[] = {"PolicePos", "CellMate"};

// The shown object nearest `from` that bears one of `tags`; sets `tag` to its tag.
template <typename Tags>
Ref<GameObject> NearestTagged(const Tags& tags, glm::vec3 from, std::string_view& tag) {
    Ref<GameObject> nearest;
    float best = 0.0f;
    for (std::string_view t : tags)
        for (const Ref<GameObject>& object : GameObject::FindGameObjectsWithTag(t)) {
            const float d = glm::length(object->transform().position() - from);
            if (!nearest || d < best) nearest = object, best = d, tag = t;
        }
    return nearest;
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
    if (step.until == GoalStep::Until::Won) return false;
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

void LevelGoals::Update() {
    if (!steps_) return;
    // The first step not over marks; a step that a later one overtook (its thing never showed) is passed by.
    std::size_t now = steps_->size();
    for (std::size_t i = steps_->size(); i-- > 0;)
        if (!Over((*steps_)[i], progress_[i])) now = i;
        else break;
    current_ = {};
    Ref<GameObject> goal;
    if (now < steps_->size() && (*steps_)[now].until == GoalStep::Until::Won) {
        const glm::vec3 hero = pointer && pointer->hero ? pointer->hero->position() : transform().position();
        if (!(goal = NearestTagged((*steps_)[now].names, hero, current_))) goal = NearestTagged(kFoesComeFrom, hero, current_);
    } else if (now < steps_->size()) {
        for (std::string_view name : (*steps_)[now].names)
            if ((goal = Shown(*gameObject().scene(), name))) {
                current_ = name;
                break;
            }
    }
    if (pointer) pointer->goal = goal ? Ref<Transform>(&goal->transform()) : Ref<Transform>();
}

void LevelGoals::reflect(Reflection<LevelGoals>& r) { r.field("pointer", &LevelGoals::pointer); }
REGISTER_COMPONENT(LevelGoals)

}  // namespace game
