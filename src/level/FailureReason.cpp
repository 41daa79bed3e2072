#include "level/FailureReason.h"

#include <array>

#include "engine/SceneManager.h"
#include "hero/HeroController.h"
#include "hero/herohealth.h"

namespace game {

using namespace engine;

namespace {

enum class Cause { CellmateKilled, HeroBeaten };

struct CauseRow {
    int scene;  // 0: every scene
    Cause cause;
    std::string_view words;
};

// The cellmate of scenes 3 and 6 must not be beaten to death; in the joystick levels the guards
// beat the hero down.
constexpr std::array<CauseRow, 3> kCauses = {{
    {3, Cause::CellmateKilled, "You beat your cellmate to death. Strike him once only."},
    {6, Cause::CellmateKilled, "You beat your cellmate to death. Strike him once only."},
    {0, Cause::HeroBeaten, "The guards beat you down. Fight them one at a time."},
}};

bool Holds(Cause cause) {
    switch (cause) {
        case Cause::CellmateKilled: return HeroController::lifeenemylevel4 <= 0;
        case Cause::HeroBeaten: return herohealth::lifeEnd;
    }
    return false;
}

}  // namespace

std::string_view FailureReason::Current(int scene) {
    for (const CauseRow& row : kCauses)
        if ((row.scene == 0 || row.scene == scene) && Holds(row.cause)) return row.words;
    return {};
}

void FailureReason::Update() {
    if (!reason) return;
    const std::string_view now = Current(SceneManager::activeSceneIndex());
    if (reason->text != now) reason->text = std::string(now);
}

void FailureReason::reflect(Reflection<FailureReason>& r) { r.field("reason", &FailureReason::reason); }
REGISTER_COMPONENT(FailureReason)

}  // namespace game
