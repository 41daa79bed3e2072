#include "level/LevelTips.h"

#include <array>

#include "engine/SceneManager.h"
#include "engine/physics/Physics.h"
#include "hero/HeroController.h"

namespace game {

using namespace engine;

namespace {
using enum LevelTips::Goal;

constexpr std::array<LevelTips::Tip, 4> kTips = {{
    {3, HitTheCellmate, "Tip: walk up to your cellmate and punch him once.\nThree blows kill him!"},
    {3, FirstKill, "Tip: the guards are coming. Beat one,\nthen pick up the rod that shows."},
    {5, TakeTheHammer, "Tip: the white block on the mat by your bunk\nis a hammer. Walk onto it to take it."},
    {5, BreakTheWall, "Tip: face the brown wall and strike it\ntwice with the Hammer button."},
}};

bool Reached(LevelTips::Goal goal) {
    switch (goal) {
        case HitTheCellmate: return HeroController::isRoommateHit;
        case FirstKill: return HeroController::KilledEnemyCount > 0;
        case TakeTheHammer: return !GameObject::Find("Hammer");  // taken: hidden
        case BreakTheWall: {
            Ref<GameObject> wall = GameObject::Find("Breakable wall");
            return !wall || wall->GetComponent<Rigidbody>();  // broken: it falls by a body of its own
        }
    }
    return true;
}
}  // namespace

std::string_view LevelTips::Current(int scene) {
    for (const Tip& t : kTips)
        if (t.scene == scene && !Reached(t.until)) return t.text;
    return {};
}

void LevelTips::Update() {
    if (!tip) return;
    const std::string_view now = shownWith && shownWith->activeInHierarchy() ? Current(SceneManager::activeSceneIndex()) : "";
    if (tip->text != now) tip->text = std::string(now);
    if (tip->gameObject().activeSelf() != !now.empty()) tip->gameObject().SetActive(!now.empty());
}

void LevelTips::reflect(Reflection<LevelTips>& r) {
    r.field("tip", &LevelTips::tip);
    r.field("shownWith", &LevelTips::shownWith);
}
REGISTER_COMPONENT(LevelTips)

}  // namespace game
