#pragma once
// The saved-progress keys: every key the game stores, spelled once, with its reads, writes and
// normalisation. Components never write a key string of their own; they go through here.
// All values are 32-bit integers; a key never written reads as 0.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

namespace SavedKeys {

inline constexpr std::string_view myCash = "myCash";        // the player's cash
inline constexpr std::string_view LevelOpen = "LevelOpen";  // story levels the selection screen opens
inline constexpr std::string_view levels = "levels";        // unlocked entries of the picture menus
inline constexpr std::string_view Score = "Score";          // the player's total score
inline constexpr std::string_view GunPass = "Gun Pass";     // last weapon-shop arrow: 0 left, 1 right
inline constexpr std::string_view choice = "choice";        // set to 1 by the machine shop
inline constexpr std::string_view ad_flag = "ad_flag";      // 2 silences the advert-network log line

// "Gun" followed by the weapon index in decimal: 1 when that weapon is unlocked.
std::string Gun(int weaponIndex);

// The three story pages and their per-level keys ("LevelOpenSuv_lvl1" ... "LevelOpenBoos_lvl5").
enum class StoryPage { Suv, Zoom, Boos };
inline constexpr int kLevelsPerPage = 5;
// `level` is 1 to 5; anything else is a programming error (asserted).
std::string LevelOpenOnPage(StoryPage page, int level);

// Cash paid for each finished story level.
inline constexpr std::int32_t kSuccessCash = 500;
// The number of level buttons of the selection screen; "LevelOpen" of 21 is shown as this.
inline constexpr std::int32_t kLevelButtons = 20;

}  // namespace SavedKeys

// Reads and writes on the running engine's store.
class SavedProgress {
public:
    static std::int32_t Get(std::string_view key, std::int32_t defaultValue = 0);
    static void Set(std::string_view key, std::int32_t value);
    static void Flush();
    // Clears every key of the player's progress (levels, cash, score, shop and story pages), as a
    // fresh install has it; the advert-network flag stays.
    static void ResetAll();

    // A level won in scene `sceneIndex`: cash + 500, then "LevelOpen" raised to sceneIndex - 1 when
    // lower (it never goes down). The success dialog takes the two steps apart, around its own.
    static void RewardSuccess(int sceneIndex);
    static void PaySuccessCash();
    static void RaiseLevelOpen(std::int32_t reached);
    // The level-selection screen coming alive: 0 becomes 1, exactly 21 becomes 20; returns the
    // stored value.
    static std::int32_t NormaliseLevelOpen();
    // A picture menu coming alive: 0 becomes 1; returns the stored value.
    static std::int32_t NormaliseLevels();

    // A story level won, by its scene name: the story-page key its win sets (core/StoryPageLocks.h)
    // goes to 1. Progress from before the pages had keys written is carried over first.
    static void OpenStoryPageEntryAfter(std::string_view wonLevel);
    // Progress won before the story pages' keys were ever written: while none of the fifteen is
    // set, every entry whose level "LevelOpen" opens on the level-selection screen gets its key.
    // Keys only go up.
    static void CarryOverLevelOpenToStoryPages();
};

}  // namespace game
