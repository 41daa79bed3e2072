#pragma once
// Which saved key opens which entry of the story pages, and which win sets it. The first entry of
// each page is always open; key N of a page opens its entry N + 1 and is set when the entry before
// it on the page (its entry N) is won. The fifth key of each page ("LevelOpenSuv_lvl5",
// "LevelOpenZoom_lvl5", "LevelOpenBoos_lvl5") opens nothing and nothing sets it.
#include <array>
#include <string>
#include <string_view>

namespace game {

struct StoryPageLock {
    int page;                   // 1 to 3, as the player counts them
    int entry;                  // the entry's place on its page, 2 to 5
    std::string_view key;       // the saved key; 1 opens the entry
    std::string_view level;     // the story level the entry loads, by scene name
    std::string_view openedBy;  // the story level whose win sets the key
};

inline constexpr std::array<StoryPageLock, 12> kStoryPageLocks = {{
    // page entry key                    level      opened by
    {1, 2, "LevelOpenSuv_lvl1", "level2", "level1"},
    {1, 3, "LevelOpenSuv_lvl2", "level3", "level2"},
    {1, 4, "LevelOpenSuv_lvl3", "level4", "level3"},
    {1, 5, "LevelOpenSuv_lvl4", "level5", "level4"},
    {2, 2, "LevelOpenZoom_lvl1", "level7", "level6"},
    {2, 3, "LevelOpenZoom_lvl2", "level8", "level7"},
    {2, 4, "LevelOpenZoom_lvl3", "level9", "level8"},
    {2, 5, "LevelOpenZoom_lvl4", "level10", "level9"},
    {3, 2, "LevelOpenBoos_lvl1", "level12", "level11"},
    {3, 3, "LevelOpenBoos_lvl2", "level13", "level12"},
    {3, 4, "LevelOpenBoos_lvl3", "level14", "level13"},
    {3, 5, "LevelOpenBoos_lvl4", "level15", "level14"},
}};

// k for the story level named "level<k>", else 0.
int StoryLevelNumber(std::string_view level);

// The lock of the entry that loads `level`, or null for an entry that is always open (or none).
const StoryPageLock* StoryPageLockOf(std::string_view level);

// What a tap on a locked entry tells the player: "Win Level 1 to open Level 2".
std::string HowToOpen(const StoryPageLock& lock);

}  // namespace game
