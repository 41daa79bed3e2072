#include "level/FailureReason.h"

#include <array>
#include <cctype>

#include "engine/SceneManager.h"
#include "hero/HeroController.h"
#include "hero/herohealth.h"
#include "level/LevelGoals.h"

namespace game {

using namespace engine;

namespace {

enum class Cause { CellmateKilled, HeroBeaten };

struct CauseRow {
    int scene;  // 0: every scene
    Cause cause;
    std::string_view headline, words;
};

// The cellmate of scenes 3 and 6 must not be beaten to death; in the joystick levels the guards
// beat the hero down.
constexpr std::array<CauseRow, 3> kCauses = {{
    {3, Cause::CellmateKilled, "Your cellmate is dead", "You beat your cellmate to death. Punch him once only."},
    {6, Cause::CellmateKilled, "Your cellmate is dead", "You beat your cellmate to death. Punch him once only."},
    {0, Cause::HeroBeaten, "You are dead", "The guards beat you down. Fight them one at a time."},
}};

// Where the headline stands in the dialog: between the title and the reason.
constexpr glm::vec3 kHeadlineAbove{0, 0.75f, 0};

bool Holds(Cause cause) {
    switch (cause) {
        case Cause::CellmateKilled: return HeroController::lifeenemylevel4 <= 0;
        case Cause::HeroBeaten: return herohealth::lifeEnd;
    }
    return false;
}

const CauseRow* CauseOf(int scene) {
    for (const CauseRow& row : kCauses)
        if ((row.scene == 0 || row.scene == scene) && Holds(row.cause)) return &row;
    return nullptr;
}

std::string Lowered(std::string_view name) {
    std::string s(name);
    if (!s.empty()) s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    return s;
}

void Write(TextMesh& mesh, std::string_view words) {
    if (mesh.text != words) mesh.text = std::string(words);
}

}  // namespace

std::string_view FailureReason::Current(int scene) {
    const CauseRow* row = CauseOf(scene);
    return row ? row->words : std::string_view{};
}

std::string_view FailureReason::Headline(int scene) {
    const CauseRow* row = CauseOf(scene);
    return row ? row->headline : std::string_view{};
}

// The level's last step is what it asked for: a thing to take or a door, wall or gate to open.
std::string FailureReason::TimeRanOut(int scene) {
    const std::vector<GoalStep>& steps = LevelGoals::StepsOf(scene);
    if (steps.empty() || steps.back().names.empty() || steps.back().until == GoalStep::Until::Won)
        return "Time ran out. Beat the guards faster.";
    const GoalStep& goal = steps.back();
    const std::string thing = "the " + Lowered(goal.names.front());
    switch (goal.until) {
        case GoalStep::Until::Taken: return "Time ran out before you reached " + thing + ". Go for it sooner.";
        case GoalStep::Until::Opened: return "Time ran out before you got through " + thing + ". Go for it sooner.";
        case GoalStep::Until::Struck:
        case GoalStep::Until::Won: break;
    }
    return "Time ran out. Be quicker next time.";
}

void FailureReason::Update() {
    if (!reason) return;
    const int scene = SceneManager::activeSceneIndex();
    if (timesUp) return Write(*reason, TimeRanOut(scene));
    Write(*reason, Current(scene));
    if (headline) ShowHeadline(Headline(scene));
}

// Whatever failed the level, its headline stands over the reason while the dialog shows.
void FailureReason::ShowHeadline(std::string_view words) {
    if (words.empty()) return;
    if (!headline->gameObject().activeSelf()) headline->gameObject().SetActive(true);
    Write(*headline, words);
    headline->transform().SetPosition(reason->transform().position() + kHeadlineAbove);
}

void FailureReason::reflect(Reflection<FailureReason>& r) {
    r.field("reason", &FailureReason::reason);
    r.field("headline", &FailureReason::headline);
    r.field("timesUp", &FailureReason::timesUp);
}
REGISTER_COMPONENT(FailureReason)

}  // namespace game
