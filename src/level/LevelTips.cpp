/*
 * Decides on every update which single line stands in the tip's place and shows or hides the text
 * object to match. A win line outranks a running note, and a note outranks the scene's tip. Tips
 * are found by testing a fixed table against the hero's static state and the objects in the scene,
 * so no tip progress is stored here. The win line is built from the level's last goal step when
 * Win() is called and then stays in `won_`.
 */
#include "level/LevelTips.h"

#include <array>
#include <cctype>

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "hero/HeroController.h"
#include "level/LevelGoalTable.h"
#include "level/TimeController.h"

namespace game {

using namespace engine;

namespace {
using enum LevelTips::Goal;

// The cellmate of scenes 3 and 6 must be struck once and never beaten to death: the warning stands
// first, so that it shows over the later tips from the second blow on.
constexpr std::array<LevelTips::Tip, 7> kTips = {{
    {3, CellmateSpared, "Careful: one more blow kills your cellmate\nand fails the level. Leave him now!"},
    {3, HitTheCellmate, "Tip: punch your cellmate once to start the riot.\nTwo more blows kill him and fail the level."},
    {3, FirstKill, "Tip: the guards are coming. Beat one,\nthen pick up the rod that shows."},
    {6, CellmateSpared, "Careful: one more blow kills your cellmate\nand fails the level. Leave him now!"},
    {6, HitTheCellmate, "Tip: punch your cellmate once to start the riot.\nTwo more blows kill him and fail the level."},
    {5, TakeTheHammer, "Tip: a hammer lies on the mat by your bunk.\nWalk onto it to take it."},
    {5, BreakTheWall, "Tip: face the cracked wall and strike it\ntwice with the Hammer button."},
}};

// Tested afresh on each call, so a tip returns if its goal stops being reached.
bool Reached(LevelTips::Goal goal) {
    switch (goal) {
        case HitTheCellmate: return HeroController::isRoommateHit;
        case FirstKill: return HeroController::KilledEnemyCount > 0;
        // Counts as reached at any value but 1, which lets Current() pass over the warning to the
        // tips after it.
        case CellmateSpared: return HeroController::lifeenemylevel4 != 1;  // shows while one blow is left
        case TakeTheHammer: return !GameObject::Find("Hammer");  // taken: hidden
        case BreakTheWall: {
            Ref<GameObject> wall = GameObject::Find("Breakable wall");
            return !wall || wall->GetComponent<Rigidbody>();  // broken: it falls by a body of its own
        }
    }
    // A goal without a case above counts as reached, so its tip would not show.
    return true;
}
}  // namespace

namespace {
std::string Lowered(std::string_view text) {
    std::string out(text);
    // tolower() is undefined for negative values other than EOF, hence the cast to unsigned char
    // first.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// What the last step of a level's goals looks like once done.
std::string DoneLine(const GoalStep& step) {
    // Needs a step with at least one name.
    const std::string_view thing = step.names.front();
    if (step.until == GoalStep::Until::Won) return "Every foe beaten";
    if (step.until == GoalStep::Until::Struck) return std::string(thing) + " struck";
    if (step.until == GoalStep::Until::Opened) {
        const bool wall = Lowered(thing).find("wall") != std::string::npos;
        return std::string(thing) + (wall ? " broken" : " open");
    }
    // A second name is the place where the thing shows: scene 4 ends with "cash" in "Room # 5",
    // giving "Room # 5 reached", while scene 3 ends with "Rod" alone, giving "You have the rod".
    if (step.names.size() > 1) return std::string(step.names[1]) + " reached";
    return "You have the " + Lowered(thing);
}
}  // namespace

std::string LevelTips::WinLine(int scene) {
    // Stands for a scene that has no row or no steps.
    std::string what = "Every foe beaten";
    for (const LevelGoalRow& row : LevelGoalRows())
        if (row.scene == scene && !row.steps.empty()) what = DoneLine(row.steps.back());
    return "Level complete\n" + what;
}

void LevelTips::Win() { won_ = WinLine(SceneManager::activeSceneIndex()); }

void LevelTips::AnnounceWin() {
    if (Ref<GameObject> hud = GameObject::Find("hud"))
        if (Ref<LevelTips> tips = hud->GetComponent<LevelTips>()) tips->Win();
}

// Table order is priority. In scene 3 before any blow the warning is passed over and the punch tip
// shows; once the cellmate is hit, the guards' tip follows until the first kill.
std::string_view LevelTips::Current(int scene) {
    for (const Tip& t : kTips)
        if (t.scene == scene && !Reached(t.until)) return t.text;
    return {};
}

// Replaces a note still showing and restarts the clock: 2.5 seconds given at time 10 lasts until
// 12.5.
void LevelTips::Note(std::string text, double seconds) {
    note_ = std::move(text);
    noteUntil_ = Time::time() + seconds;
}

void LevelTips::Update() {
    if (!tip) return;
    const bool played = shownWith && shownWith->activeInHierarchy();
    // The win line is tested before `played`, so it outlives the joystick; it only gives way while
    // the game is paused.
    const std::string_view now = !won_.empty()                ? (TimeController::isGamePaused ? "" : std::string_view(won_))
                                 : !played                    ? ""
                                 : Time::time() < noteUntil_ ? std::string_view(note_)
                                                              : Current(SceneManager::activeSceneIndex());
    if (tip->text != now) tip->text = std::string(now);
    if (tip->gameObject().activeSelf() != !now.empty()) tip->gameObject().SetActive(!now.empty());
}

void LevelTips::reflect(Reflection<LevelTips>& r) {
    r.field("tip", &LevelTips::tip);
    r.field("shownWith", &LevelTips::shownWith);
}
REGISTER_COMPONENT(LevelTips)

}  // namespace game
