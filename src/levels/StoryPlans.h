#pragma once
// How the autoplay bot plays each story level: one row per level (and per way to lose), its scene
// and its plan in the bot's vocabulary (levels/AutoplayPlan.h). The bot tests and the level
// benchmarks both read this table; a level is added by adding its row.
#include <vector>

#include "levels/AutoplayPlan.h"

namespace game::autoplay {

enum class Ending { Success, TimesUp, Failed };

struct StoryRun {
    const char* name;
    int scene;
    Plan plan;
    Ending ending = Ending::Success;
};

inline const std::vector<StoryRun>& StoryRuns() {
    static const std::vector<StoryRun> runs = {
        {"scene3", 3, {StrikeCellmate(1), Fight(1), PickUp("Rod")}},
        {"scene4", 4, {PickUp("Rod"), Use("stickbtn", "Door"), Wait(1.5), Fight(3), PickUp("cash")}},
        {"scene5", 5, {PickUp("Hammer"), Use("hammerbtn", "Breakable wall"), Wait(1.5), Fight(3), PickUp("Rod"),
                       Use("stickbtn", "Door"), Wait(1.5), PickUp("cash")}},
        {"scene6", 6, {StrikeCellmate(1), Fight(2), PickUp("Key"), Use("Key", "Room 10 door"), Fight(8), PickUp("Cash")}},
        {"scene7", 7, {Fight(2), PickUp("Rod"), Use("stickbtn", "Cell door"), Wait(1.5), Fight(5), PickUp("Key"),
                       Use("keybtn", "Room # 12 lock"), PickUp("cash")}},
        {"scene8", 8, {PickUp("Hammer"), Use("hammerbtn", "Room wall"), Wait(1.5), Fight(4),
                       Use("hammerbtn", "Prisoners room wall"), Wait(1.5), PickUp("cash")}},
        {"scene9", 9, {PickUp("Rod"), Use("stickbtn", "Cell door"), Wait(1.5), Fight(2), PickUp("Key"),
                       Use("keybtn", "Gate # 100"), Fight(3), PickUp("Rod 2"), Use("stickbtn", "Room # 101 door"),
                       Wait(1.5), Fight(5), PickUp("Key 2")}},
        {"scene10", 10,
         {Use("keybtn", "Room 103 door"), WalkTo("alarm"), Fight(7), PickUp("Hammer"), Use("hammerbtn", "Room 104 wall"),
          PickUp("cash")}},
        {"scene11", 11,
         {Fight(3), PickUp("Rod"), Use("stickbtn", "Block door"), Wait(1.5), Fight(5), PickUp("Key"),
          Use("keybtn", "Room 204 door"), Fight(6), PickUp("Hammer")}},
        {"scene12", 12, {Use("WallBreak", "Room wall"), Use("WallBreak", "Next room wall"), Fight(10), PickUp("Rod")}},
        {"scene13", 13,
         {Fight(4), PickUp("Rod"), Use("stickbtn", "Gate # 204"), Wait(3), PickUp("Hammer"),
          Use("hammerbtn", "Room 199 wall"), Wait(2), PickUp("Key")}},
        {"scene14", 14, {Fight(15), Use("Key", "Room 111 door")}},
        {"scene15", 15,
         {Fight(7), PickUp("Hammer"), Use("hammerbtn", "Room 111 wall"), Wait(2), PickUp("Key"), Use("keybtn", "Stair door")}},
        {"scene16", 16, {Fight(15), Use("Key", "Block door"), PickUp("Rod"), Use("Rod", "Cell 900 door")}},
        {"scene17", 17, {Fight(20), PickUp("Cash")}},
        {"scene18", 18, {Fight(15), PickUp("Rod"), Use("Rod", "Room 1000 door")}},
        {"scene19", 19, {Fight(20), PickUp("Hammer"), Use("WallBreak", "Breakable wall"), PickUp("Key"), Use("Key", "Main gate")}},
        {"scene20", 20, {Fight(15)}},
        {"scene21", 21, {PickUp("Key"), Fight(20), Use("Key", "Main gate")}},
        {"scene22", 22, {Fight(10), PickUp("DP")}},
        // Losses of the joystick set-up: the time runs out, and the damage meter fills.
        {"scene3_time_runs_out", 3, {Wait()}, Ending::TimesUp},
        {"scene3_beaten_down", 3, {StrikeCellmate(1), Wait()}, Ending::Failed},
        // The roster set-up's loss: the time runs out.
        {"scene5_time_runs_out", 5, {Wait()}, Ending::TimesUp},
    };
    return runs;
}

}  // namespace game::autoplay
