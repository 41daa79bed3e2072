#pragma once
// The hero's seven fight buttons: the state each plays, whether it turns the hero to a foe in
// reach, and which striking collider it arms and which it disarms (always, or in some scenes).
#include <array>
#include <initializer_list>
#include <string_view>

#include "hero/HeroRuleTypes.h"

namespace game::hero_rules {

struct ScenedTarget {
    Target target;
    SceneSet scenes;
};

struct ButtonRow {
    std::string_view operation;
    std::string_view state;
    bool clearsReact;
    bool turnsToFoes;  // the punches and kicks, which also play `punchsound` on the armed limb
    Target armed;
    std::initializer_list<Target> disarmedAlways;
    std::initializer_list<ScenedTarget> disarmedByScene;
};

inline constexpr std::initializer_list<ScenedTarget> kStrikeDisarms = {
    {Target::rodused, In({4, 5, 7})}, {Target::hammerused, In({5, 11, 14})}, {Target::keyused, In({6, 7, 15})}};
inline constexpr std::initializer_list<Target> kFourLimbs = {Target::rightpunch, Target::leftpunch, Target::rightkick,
                                                             Target::leftkick};

inline constexpr std::array<ButtonRow, 7> kButtons = {{
    // operation    state      clears  turns  armed                 disarmed always                                                         disarmed by scene
    {"punchBtn",  "Punch 1", true,  true,  Target::rightpunch, {Target::leftpunch, Target::rightkick, Target::leftkick},          kStrikeDisarms},
    {"punchBtn2", "Punch 2", true,  true,  Target::leftpunch,  {Target::rightpunch, Target::rightkick, Target::leftkick},         kStrikeDisarms},
    {"kickBtn",   "Kick 1",  true,  true,  Target::rightkick,  {Target::leftpunch, Target::rightpunch, Target::leftkick},         kStrikeDisarms},
    {"kickBtn2",  "Kick 2",  true,  true,  Target::leftkick,   {Target::leftpunch, Target::rightpunch, Target::rightkick},        kStrikeDisarms},
    {"Rod",       "Rod",     true,  false, Target::rodused,    kFourLimbs,                                                       {{Target::hammerused, In({5, 11, 14})}, {Target::keyused, In({6, 7, 15})}}},
    {"WallBreak", "Punch 1", false, false, Target::hammerused, kFourLimbs,                                                       {{Target::keyused, In({6, 7, 15})}}},
    {"Key",       "Rod",     false, false, Target::keyused,    {Target::rightpunch, Target::leftpunch, Target::rightkick, Target::leftkick, Target::rodused}, {}},
}};

}  // namespace game::hero_rules
