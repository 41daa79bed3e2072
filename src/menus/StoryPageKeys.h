#pragma once
// The fifteen key copies that the story-page components share (`s_booslvl1` ... `s_booslvl5` for
// page 1, `zoomlvl1` ... for page 2, `booslvl1` ... for page 3): reading them from the saved
// keys, asking whether a page's level is open, and registering them for scene files.
#include <array>
#include <string>

#include "core/SavedKeys.h"
#include "engine/Reflection.h"

namespace game {

inline constexpr int kStoryPages = 3;
inline constexpr std::array<const char*, kStoryPages> kStoryPageCopyNames = {"s_booslvl", "zoomlvl", "booslvl"};

template <class T>
constexpr std::array<std::array<int T::*, SavedKeys::kLevelsPerPage>, kStoryPages> StoryPageCopies() {
    return {{{&T::s_booslvl1, &T::s_booslvl2, &T::s_booslvl3, &T::s_booslvl4, &T::s_booslvl5},
             {&T::zoomlvl1, &T::zoomlvl2, &T::zoomlvl3, &T::zoomlvl4, &T::zoomlvl5},
             {&T::booslvl1, &T::booslvl2, &T::booslvl3, &T::booslvl4, &T::booslvl5}}};
}

// Page 0 reads the "LevelOpenSuv_lvl" keys, page 1 "LevelOpenZoom_lvl", page 2 "LevelOpenBoos_lvl".
// Levels won before the pages' keys were written open their entries first.
template <class T>
void ReadStoryPageKeys(T& c) {
    SavedProgress::CarryOverLevelOpenToStoryPages();
    const auto copies = StoryPageCopies<T>();
    for (int page = 0; page < kStoryPages; ++page)
        for (int n = 1; n <= SavedKeys::kLevelsPerPage; ++n)
            c.*copies[page][n - 1] =
                SavedProgress::Get(SavedKeys::LevelOpenOnPage(static_cast<SavedKeys::StoryPage>(page), n));
}

// Key N (1 to 4) of a page opens the page's level N + 1; the fifth key opens nothing.
template <class T>
bool StoryKeyOpens(const T& c, int page, int n) {
    return n >= 1 && n < SavedKeys::kLevelsPerPage && c.*StoryPageCopies<T>()[page][n - 1] == 1;
}

template <class T>
void ReflectStoryPageKeys(engine::Reflection<T>& r) {
    const auto copies = StoryPageCopies<T>();
    for (int page = 0; page < kStoryPages; ++page)
        for (int n = 1; n <= SavedKeys::kLevelsPerPage; ++n)
            r.field(kStoryPageCopyNames[page] + std::to_string(n), copies[page][n - 1]);
}

}  // namespace game
