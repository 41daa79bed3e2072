#pragma once
// Where each story level sends the player, step by step, by scene index: the objects (by name)
// that the on-screen pointer, the minimap and the radar mark while that step is the current one.
// A step's first name is the thing to deal with; the names after it stand in for it while it is
// hidden (the room it will show in, or the foes whose fall shows it). A step is over once its thing is
//   Struck: the hero has hit the cellmate;
//   Taken:  seen and then gone (picked up);
//   Opened: seen and then moved, turned or gone (a door cut or unlocked, a wall broken);
//   Won:    never (a level won by kills alone): its names are the foes' tags, and the foe nearest
//           the hero is marked (until the first comes, the nearest of the points they come from).
#include <initializer_list>
#include <string_view>
#include <vector>

namespace game {

struct GoalStep {
    enum class Until { Struck, Taken, Opened, Won };
    Until until;
    std::vector<std::string_view> names;
};

struct LevelGoalRow {
    int scene;
    std::vector<GoalStep> steps;
};

namespace goals {
inline GoalStep Hit(std::string_view who) { return {GoalStep::Until::Struck, {who}}; }
inline GoalStep Take(std::string_view what, std::initializer_list<std::string_view> where = {}) {
    GoalStep step{GoalStep::Until::Taken, {what}};
    step.names.insert(step.names.end(), where.begin(), where.end());
    return step;
}
inline GoalStep Open(std::string_view what, std::initializer_list<std::string_view> where = {}) {
    GoalStep step = Take(what, where);
    step.until = GoalStep::Until::Opened;
    return step;
}
inline GoalStep Beat(std::initializer_list<std::string_view> tags) { return {GoalStep::Until::Won, tags}; }
}  // namespace goals

inline const std::vector<LevelGoalRow>& LevelGoalRows() {
    using namespace goals;
    static const std::vector<LevelGoalRow> rows = {
        // "Hit your cellmate and distract the guards. And collect the Rod."
        {3, {Hit("Cellmate"), Take("Rod")}},
        // "Break the Cell and kill jail officials to approach Room # 5."
        {4, {Take("Rod"), Open("Door"), Take("cash", {"Room # 5"})}},
        // "Break the Wall of your room. Kill everyone came in your way. You have to get in to Room # 9."
        {5, {Take("Hammer"), Open("Breakable wall"), Take("Rod", {"Room # 9"}), Open("Door", {"Room # 9"}), Take("cash", {"Room # 9"})}},
        // "Create roit in Cell by hitting your cellmate and get out of it. Go to Room # 10. Kill everybody."
        {6, {Hit("Cellmate"), Take("Key"), Open("Room 10 door"), Take("Cash", {"Room 10 sign"})}},
        // "There is very tight security outside your cell. Somehow reach in Room # 12."
        {7, {Take("Rod", {"Enemy2", "Enemy5"}), Open("Cell door"), Take("Key", {"Room # 12"}), Open("Room # 12 lock"), Take("cash", {"Room # 12"})}},
        // "Break the wall of your room. Kill prisoners and break the wall of thier Room. To get some cash."
        {8, {Take("Hammer"), Open("Room wall"), Open("Prisoners room wall", {"Prisoners room"}), Take("cash", {"Prisoners room"})}},
        // "Break your Cell and reach in Room # 101. Pass through Gate # 100. Kill all Police Officials and inmates."
        {9, {Take("Rod"), Open("Cell door"), Take("Key", {"Gate # 100 sign"}), Open("Gate # 100"), Take("Rod 2", {"Room # 101"}),
             Open("Room # 101 door"), Take("Key 2", {"Room # 101"})}},
        // "You have the Key of your Room. Unlock the door and break into Room # 104. Eliminate every force came in your way."
        {10, {Open("Room 103 door"), Take("Hammer", {"Room # 104"}), Open("Room 104 wall"), Take("cash", {"Room # 104"})}},
        // "Your freedom is just a few steps away. Manage to get into Room # 204."
        {11, {Take("Rod", {"Enemy1", "Enemy2", "Enemy3"}), Open("Block door"), Take("Key", {"Room # 204"}), Open("Room 204 door"), Take("Hammer", {"Room # 204"})}},
        // "Break the wall of your Room and Room next to you to reach Main Gate."
        {12, {Open("Room wall"), Open("Next room wall"), Take("Rod", {"Main gate"})}},
        // "There is Big Lock on the Main Gate. The Key is in Room # 199. Go through Gate# 204. Kill Policemen."
        {13, {Take("Rod", {"Gate # 204 sign"}), Open("Gate # 204"), Take("Hammer"), Open("Room 199 wall"), Take("Key", {"Room # 199"})}},
        // "Now you have the key. Find the way through Room # 111 to get closer. ..."
        {14, {Open("Room 111 door")}},
        // "Someone trapped you. Even more Hurdles are in Room # 111. Kill everybody and Break the Wall."
        {15, {Take("Hammer", {"Room # 111"}), Open("Room 111 wall"), Take("Key"), Open("Stair door")}},
        // "Kill guards at first floor and break a prisoner from cell # 900."
        {16, {Open("Block door"), Take("Rod", {"Cell 900"}), Open("Cell 900 door")}},
        // "Go to second floor. Kill all the guards to proceed."
        {17, {Take("Cash", {"Second floor"})}},
        // "Kill marshals and enter room # 1000 using the rod."
        {18, {Take("Rod", {"Room 1000"}), Open("Room 1000 door")}},
        // "Kill any guard or marshal who tries to stop you."
        {20, {Beat({"Enemy", "PoliceMan"})}},
        // "Kill your cellmates. Break the wall of your room and proceed to main gate."
        {19, {Take("Hammer", {"Inmate", "Inmate (1)", "Inmate (2)", "Inmate (3)"}), Open("Breakable wall"), Take("Key", {"Main gate"}), Open("Main gate")}},
        // "Your Freedom in front of you. But they'll never let you go. Tell them whose the Boss."
        {21, {Take("Key"), Open("Main gate")}},
        // "Kill all the Guards and Climb the Wall. There is no other Way to Escape."
        {22, {Take("DP")}},
    };
    return rows;
}

}  // namespace game
