/*
 * Looks story levels up by scene name in the fixed lock table and turns those names into the text
 * a player reads.
 */
#include "core/StoryPageLocks.h"

#include <charconv>

namespace game {

int StoryLevelNumber(std::string_view level) {
    constexpr std::string_view kPrefix = "level";
    if (!level.starts_with(kPrefix)) return 0;
    const std::string_view digits = level.substr(kPrefix.size());
    int k = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
    // The whole rest must be a positive number that fits an int, so "level3b", "level", "level0"
    // and "level-2" all give 0.
    return error == std::errc() && end == digits.data() + digits.size() && k > 0 ? k : 0;
}

const StoryPageLock* StoryPageLockOf(std::string_view level) {
    for (const StoryPageLock& lock : kStoryPageLocks)
        if (lock.level == level) return &lock;
    return nullptr;
}

std::string HowToOpen(const StoryPageLock& lock) {
    auto shown = [](std::string_view level) { return "Level " + std::to_string(StoryLevelNumber(level)); };
    return "Win " + shown(lock.openedBy) + " to open " + shown(lock.level);
}

}  // namespace game
