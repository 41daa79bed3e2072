#include "level/LevelTips.h"

#include <array>

#include "engine/SceneManager.h"
#include "hero/HeroController.h"

namespace game {

using namespace engine;

namespace {
using enum LevelTips::Goal;

constexpr std::array<LevelTips::Tip, 2> kTips = {{
    {3, HitTheCellmate, "Tip: walk up to your cellmate and punch him once.\nThree blows kill him!"},
    {3, FirstKill, "Tip: the guards are coming. Beat one,\nthen pick up the rod that shows."},
}};

bool Reached(LevelTips::Goal goal) {
    switch (goal) {
        case HitTheCellmate: return HeroController::isRoommateHit;
        case FirstKill: return HeroController::KilledEnemyCount > 0;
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
