/*
 * Reads and writes the player's progress as integers in the running engine's store, with nothing
 * cached here. Level progress is kept twice, as one number for the selection screen and as a key
 * per story-page entry; the carry-over derives the second from the first while no page key is set.
 * Apart from the full reset, the writers leave flushing to their caller.
 */
#include "core/SavedKeys.h"

#include <array>
#include <cassert>

#include "core/StoryPageLocks.h"
#include "engine/Engine.h"

namespace game {

namespace SavedKeys {

std::string Gun(int weaponIndex) { return "Gun" + std::to_string(weaponIndex); }

std::string LevelOpenOnPage(StoryPage page, int level) {
    assert(level >= 1 && level <= kLevelsPerPage && "story pages hold levels 1 to 5");
    static constexpr std::array<std::string_view, 3> kPageNames = {"Suv", "Zoom", "Boos"};
    return "LevelOpen" + std::string(kPageNames[static_cast<std::size_t>(page)]) + "_lvl" + std::to_string(level);
}

}  // namespace SavedKeys

std::int32_t SavedProgress::Get(std::string_view key, std::int32_t defaultValue) {
    return engine::Engine::Get().store().GetInt(key, defaultValue);
}

void SavedProgress::Set(std::string_view key, std::int32_t value) { engine::Engine::Get().store().SetInt(key, value); }

void SavedProgress::Flush() { engine::Engine::Get().store().Flush(); }

void SavedProgress::ResetAll() {
    engine::ProgressStore& store = engine::Engine::Get().store();
    for (std::string_view key : {SavedKeys::myCash, SavedKeys::LevelOpen, SavedKeys::levels, SavedKeys::Score,
                                 SavedKeys::GunPass, SavedKeys::choice})
        store.DeleteKey(key);
    // The shops' weapons and machines are numbered from 0; no shop has more than a few dozen.
    for (int weapon = 0; weapon < 64; ++weapon) store.DeleteKey(SavedKeys::Gun(weapon));
    // These have to go together with "LevelOpen": if that number survived, the next carry-over
    // would find no page key set and open the entries again.
    for (auto page : {SavedKeys::StoryPage::Suv, SavedKeys::StoryPage::Zoom, SavedKeys::StoryPage::Boos})
        for (int level = 1; level <= SavedKeys::kLevelsPerPage; ++level)
            store.DeleteKey(SavedKeys::LevelOpenOnPage(page, level));
    store.Flush();
}

void SavedProgress::RewardSuccess(int sceneIndex) {
    PaySuccessCash();
    RaiseLevelOpen(sceneIndex - 1);
}

void SavedProgress::PaySuccessCash() { Set(SavedKeys::myCash, Get(SavedKeys::myCash) + SavedKeys::kSuccessCash); }

// Scene index 7 passes 6 here: a stored 4 becomes 6, while a stored 9 stays, so replaying an early
// level loses nothing.
void SavedProgress::RaiseLevelOpen(std::int32_t reached) {
    if (Get(SavedKeys::LevelOpen) < reached) Set(SavedKeys::LevelOpen, reached);
}

std::int32_t SavedProgress::NormaliseLevelOpen() {
    const std::int32_t open = Get(SavedKeys::LevelOpen);
    // Both tests use the value read above, so at most one write happens; 22 or more is left as it
    // is.
    if (open == 0) Set(SavedKeys::LevelOpen, 1);
    if (open == SavedKeys::kLevelButtons + 1) Set(SavedKeys::LevelOpen, SavedKeys::kLevelButtons);
    return Get(SavedKeys::LevelOpen);
}

std::int32_t SavedProgress::NormaliseLevels() {
    if (Get(SavedKeys::levels) == 0) Set(SavedKeys::levels, 1);
    return Get(SavedKeys::levels);
}

namespace {
void RaiseToOne(std::string_view key) {
    if (SavedProgress::Get(key) < 1) SavedProgress::Set(key, 1);
}

bool AnyStoryPageKeySet() {
    for (SavedKeys::StoryPage page : {SavedKeys::StoryPage::Suv, SavedKeys::StoryPage::Zoom, SavedKeys::StoryPage::Boos})
        for (int n = 1; n <= SavedKeys::kLevelsPerPage; ++n)
            if (SavedProgress::Get(SavedKeys::LevelOpenOnPage(page, n)) != 0) return true;
    return false;
}
}  // namespace

// The carry-over must run first, because raising this win's key would make it see a page key set
// and skip the older wins. Winning "level5" matches no lock and raises nothing itself.
void SavedProgress::OpenStoryPageEntryAfter(std::string_view wonLevel) {
    CarryOverLevelOpenToStoryPages();
    for (const StoryPageLock& lock : kStoryPageLocks)
        if (lock.openedBy == wonLevel) RaiseToOne(lock.key);
}

// "LevelOpen" = v opens story levels 1 to v on the selection screen: level v - 1 was won there, and
// the ones before it to reach it.
void SavedProgress::CarryOverLevelOpenToStoryPages() {
    if (AnyStoryPageKeySet()) return;
    const std::int32_t open = Get(SavedKeys::LevelOpen);
    // With "LevelOpen" at 7 this raises the keys for levels 2 to 5 and 7; level 6 starts a page
    // and has no lock.
    for (const StoryPageLock& lock : kStoryPageLocks)
        if (StoryLevelNumber(lock.level) <= open) RaiseToOne(lock.key);
}

}  // namespace game
