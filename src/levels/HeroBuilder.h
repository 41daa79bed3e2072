#pragma once
// The hero set-ups: the joystick hero (HeroController) with his fight buttons, joystick, health
// and story messages, or the roster hero (heroattack) with his buttons; tools in hand from the
// start; the anchor on the hero that frames him for the level camera; and his stand-in in the intro.
#include "levels/LevelBuild.h"

namespace game::levels {

json NoteHeroStart(const Letter& l, std::size_t row, std::size_t col, LevelBuild& build);

void BuildJoystickControls(LevelBuild& build);
void BuildJoystickHero(LevelBuild& build);
void BuildRosterControls(LevelBuild& build);
void BuildRosterHero(LevelBuild& build);
void GiveRosterTools(LevelBuild& build);
void AnchorCameraOnHero(LevelBuild& build);
void StandInForTheHero(LevelBuild& build);

}  // namespace game::levels
