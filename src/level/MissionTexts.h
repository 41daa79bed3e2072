/*
 * Keeps the mission wording in a constant table and finds a scene's entry by scanning it. The
 * caller gets a pointer into the table, or null for a scene without a row, so the result must be
 * checked before it is read.
 */
#pragma once
// The mission typed into each story level's mission dialog, by scene index.
#include <array>
#include <string_view>

namespace game {

// The view owns no characters; the rows below point it at string literals, which last as long as
// the program.
struct MissionText {
    int scene;
    std::string_view text;
};

// The size must equal the number of rows, 20 for scenes 3 to 22. One row too many does not
// compile, but one too few leaves a zeroed entry that would match scene 0 with an empty text. The
// line breaks are part of each text.
inline constexpr std::array<MissionText, 20> kMissionTexts = {{
    {3, "Hit your cellmate and distract the\nguards. And collect the Rod."},
    {4, "Break the Cell and kill jail officials to\napproach Room # 5."},
    {5, "Break the Wall of your room. Kill\neveryone came in your way. You\nhave to get in to Room # 9."},
    {6, "Create roit in Cell by hitting your\ncellmate and get out of it. Go to\nRoom # 10. Kill everybody."},
    {7, "There is very tight security outside\nyour cell. Somehow reach in Room\n# 12."},
    {8, "Break the wall of your room. Kill prisoners\nand break the wall of thier Room. To get\nsome cash."},
    {9, "Break your Cell and reach in Room # 101.\nPass through Gate # 100. Kill all Police\nOfficials and inmates. "},
    {10, "You have the Key of your Room. Unlock the\ndoor and break into Room # 104. Eliminate\nevery force came in your way."},
    {11, "Your freedom is just a few steps away.\nManage to get into Room # 204."},
    {12, "Break the wall of your Room and Room\nnext to you to reach Main Gate."},
    {13, "There is Big Lock on the Main Gate.\nThe Key is in Room # 199. Go through\nGate# 204. Kill Policemen."},
    {14, "Now you have the key. Find the way\nthrough Room # 111 to get closer.\nThere is a force of Police and Gang-\n-sters in your way."},
    {15, "Someone trapped you. Even more\nHurdles are in Room # 111. Kill\neverybody and Break the Wall."},
    {16, "Kill guards at first floor and break a\nprisoner from cell # 900."},
    {17, "Go to second floor. Kill all the guards\nto proceed."},
    {18, "Kill marshals and enter room # 1000 using\nthe rod."},
    {19, "Kill your cellmates. Break the wall of your\nroom and proceed to main gate."},
    {20, "Kill any guard or marshal who tries to\nstop you."},
    {21, "Your Freedom in front of you. But\nthey'll never let you go. Tell them\nwhose the Boss."},
    {22, "Kill all the Guards and Climb the\nWall. There is no other Way to\nEscape."},
}};

// The mission of a scene; nullptr outside the story levels.
inline const std::string_view* FindMissionText(int scene) {
    // Matches on the scene number, not the position, as the first row is scene 3; if a scene had
    // two rows, the first would win.
    for (const MissionText& m : kMissionTexts)
        if (m.scene == scene) return &m.text;
    return nullptr;
}

}  // namespace game
