#pragma once
// Tips for a newcomer under the HUD's top row: while the level is being played (its joystick
// shows), the first tip of the scene whose goal is not reached yet shows; once every goal is
// reached, none. Which tips a scene has is a table keyed by scene index.
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/render/TextMesh.h"
#include "level/LevelGoalTable.h"

namespace game {

class LevelTips : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> tip;          // the tip's text; its object (with a panel) shows and hides
    engine::Ref<engine::GameObject> shownWith;  // the level is being played while this shows

    void Update() override;
    // A note that stands over the tip for `seconds` (a pickup's).
    void Note(std::string text, double seconds);
    // The level is won: from now on "Level complete" and what did it stand in the tip's place,
    // also once the controls have gone, until the result dialog covers it.
    void Win();
    // Tells the scene's tips, if it has any, that the level is won.
    static void AnnounceWin();
    // A note over the scene's tips, if it has any, for `seconds`.
    static void Tell(std::string text, double seconds = 2.5);
    // "Level complete" and the level's last goal as reached, e.g. "You have the rod".
    static std::string WinLine(int scene);

    static void reflect(engine::Reflection<LevelTips>& r);

    // What a tip waits for; CellmateSpared is a warning shown while the cellmate can take one blow more.
    enum class Goal { HitTheCellmate, FirstKill, CellmateSpared, TakeTheHammer, BreakTheWall, TakeTheRod, CutTheDoor };
    struct Tip {
        int scene;
        Goal until;
        std::string_view text;
    };

    // The tip to show now in `scene`, or "": the scene's own first, then, while the mission's next
    // thing waits for kills, how many foes are still to beat.
    static std::string Current(int scene);
    // "Tip: beat 2 more guards,\nthen the cash shows in Room # 5." (`left` > 0).
    static std::string KillsTip(const GoalStep& step, int left);

private:
    std::string note_;
    std::string won_;
    double noteUntil_ = -1.0;  // level time
};

}  // namespace game
