#pragma once
// A story level played from its load to its end by the autoplay bot, headless: how it ended and
// how long after "play" it took.
#include <string>

#include "engine/Simulation.h"
#include "levels/AutoplayPlan.h"

namespace game::autoplay {

struct PlayResult {
    enum class End { None, Success, TimesUp, Failed };
    bool played = false;  // "play" was tapped
    End end = End::None;
    double took = 0;      // seconds of game time from "play" to the end
    double limit = 0;     // the level's time limit
    std::string where;    // the bot's goal and kills at the end, for a report
};

// Loads `scene` of the simulation's build order (registered already) and lets the bot play it by
// `plan` until a result dialog shows or well past the level's time limit. Adverts never load.
// `pressEvery`: seconds between the bot's presses of a fight button at the quickest (0: its own pace).
PlayResult PlayLevel(engine::Simulation& sim, int scene, const Plan& plan, double pressEvery = 0);

// The plan that wins story level `scene`; nullptr when it has none.
const Plan* WinningPlan(int scene);

}  // namespace game::autoplay
