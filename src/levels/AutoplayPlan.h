#pragma once
// The autoplay bot: a player for headless runs of the story levels (the tests, the level checker). Each frame it reads the scene (the hero, the
// foes, the objects its plan names) and answers with what a player would do: it holds the
// on-screen joystick through the stick source the pad uses, and taps "play" and the fight buttons
// with the pointer. What to do in a level is a plan: an ordered list of goals, each played until
// it is reached, then the next. A level is added by writing its plan, not code.
//
// It plays both hero set-ups and tells them apart by what the "Player" carries: the joystick hero
// (HeroController: foes tagged "PoliceMan" or "Enemy", buttons "controllers/Btns/btn_<name>") or
// the roster hero (heroattack: foes the roster enemies "Enemy1", "Enemy2", ... of the struck
// slots, buttons "controllers/Btns/<name>", which must face their target to strike it).
//
// The plan vocabulary (helpers below build the goals):
//   Fight(n)             fight every foe in reach, going to the nearest live one (the joystick
//                        levels' cellmate excepted), until the kill count is at least n
//   WalkTo("X")          walk to the object named X (through doorways and around walls)
//   PickUp("X")          wait for the pickup named X (an object with a collider) to show, then
//                        walk into it until it is gone (taken by the hero)
//   StrikeCellmate(n)    strike the cellmate ("Cellmate"; in the roster levels "Enemy2") until n
//                        blows have landed (the joystick cellmate's third blow fails the level)
//   Use("B", "X")        walk up to the object named X and press fight button B (joystick: "Rod",
//                        "WallBreak", "Key", "punchBtn", ...; roster: "stickbtn", "hammerbtn",
//                        "keybtn", "punchBtn") until X gives way: its collider is off, its body no
//                        longer kinematic, or it swings or turns (the button must be showing: pick
//                        the tool up first, or start with it in hand); after a few presses
//                        without effect it steps back and comes again
//   Wait(s)              stand still for s seconds (Wait() for ever: to lose on time)
// A level is added as a row of the table in src/levels/StoryPlans.h: its scene and its plan,
// e.g. {"scene6", 6, {StrikeCellmate(1), Fight(2), PickUp("Key"), Use("Key", "Room 10 door"),
// Fight(8), PickUp("Cash")}}. Give the objects a plan names their own names in the level file.
// The bot taps "play" first, and after the last goal stands still. With LEVELBOT_TRACE set in the
// environment it prints its goal, the hero's position and the kills once a second.
//
// Walking uses a guide: an object of the bot's own with a NavMeshAgent that runs a short way ahead
// of the hero over the navigation mesh; the bot steers the hero after it with the stick.
#include <limits>
#include <string>
#include <vector>

namespace game::autoplay {


struct Goal {
    enum class Act { Fight, WalkTo, PickUp, StrikeCellmate, Use, Wait };
    Act act;
    std::string object;  // the object named by WalkTo, PickUp and Use
    std::string button;  // the fight button of Use
    int count = 0;       // kills of Fight, blows of StrikeCellmate
    double seconds = 0;  // of Wait
};
using Plan = std::vector<Goal>;

inline Goal Fight(int kills) { return {Goal::Act::Fight, "", "", kills}; }
inline Goal WalkTo(std::string object) { return {Goal::Act::WalkTo, std::move(object), ""}; }
inline Goal PickUp(std::string object) { return {Goal::Act::PickUp, std::move(object), ""}; }
inline Goal StrikeCellmate(int blows) { return {Goal::Act::StrikeCellmate, "", "", blows}; }
inline Goal Use(std::string button, std::string object) { return {Goal::Act::Use, std::move(object), std::move(button)}; }
inline Goal Wait(double seconds = std::numeric_limits<double>::infinity()) {
    return {Goal::Act::Wait, "", "", 0, seconds};
}

}  // namespace game::autoplay
