#include "level/LevelGoals.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/render/TextMesh.h"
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
// How the pointer names a thing of the table: a pickup by what it is ("Key 2" is a "Key", the
// roster levels' "cash" is "Cash"), a door, wall or gate by its own name with its number marked
// as the missions mark them ("Room 10 door" is "Room # 10 door"), the climbing point as such.
std::string Readable(std::string_view name) {
    if (name == "DP") return "Climb here";
    std::string out(name);
    if (out.empty()) return out;
    if (out.size() > 2 && out[out.size() - 2] == ' ' && std::isdigit(static_cast<unsigned char>(out.back()))) out.resize(out.size() - 2);
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    const std::size_t digit = out.find_first_of("0123456789");
    if (digit != std::string::npos && digit > 0 && out[digit - 1] == ' ' && (digit < 2 || out[digit - 2] != '#')) out.insert(digit, "# ");
    return out;
}

// A room's or gate's sign says its name on its "label" child.
std::string SignOf(const GameObject& place) {
    for (const Transform* child : place.transform().children())
        if (child->gameObject().name() == "label")
            if (Ref<TextMesh> text = child->gameObject().GetComponent<TextMesh>()) return text->text;
    return {};
}
}  // namespace

// What the pointer says the goal is: the thing itself, the thing and the room it will show in (by
// the room's sign), or a foe (whose fall shows it, or wins the level).
std::string LevelGoals::LabelOf(const GoalStep& step, const GameObject& marked) {
    if (step.until == GoalStep::Until::Struck) return "Cellmate";
    if (marked.CompareTag("Enemy") || marked.CompareTag("PoliceMan")) return "Foe";
    if (step.until == GoalStep::Until::Won) return "Foes come";  // the nearest of their spawn points
    const std::string thing = Readable(step.names.front());
    if (marked.name() == step.names.front()) return thing;
    const std::string sign = SignOf(marked);
    return thing + ": " + (sign.empty() ? Readable(marked.name()) : sign);
}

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
    if (!pointer) return;
    pointer->goal = goal ? Ref<Transform>(&goal->transform()) : Ref<Transform>();
    pointer->label = goal ? LabelOf((*steps_)[now], *goal) : std::string();
}

void LevelGoals::reflect(Reflection<LevelGoals>& r) { r.field("pointer", &LevelGoals::pointer); }
REGISTER_COMPONENT(LevelGoals)

}  // namespace game
