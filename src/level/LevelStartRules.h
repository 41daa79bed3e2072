#pragma once
// What the "play" tap switches on in each story level: the wave spawners on the object tagged
// "MainCamera" (in this order) and whether the minimap marker of `rodused` is set active.
#include <array>
#include <initializer_list>

namespace game {

struct LevelStartRule {
    std::initializer_list<int> scenes;
    bool enemySpawner;
    bool enemySpawner2;
    bool rodusedMarker;
};

inline constexpr std::array<LevelStartRule, 6> kLevelStartRules = {{
    //  scenes                                  EnemySpawner  EnemySpawner2  rodused marker
    {{3, 6, 7, 9, 10, 11, 14, 15, 21},          true,         true,          false},
    {{4, 5},                                    false,        true,          true},
    {{8},                                       true,         false,         true},
    {{12, 16, 17, 18, 20, 22},                  false,        true,          false},
    {{13},                                      true,         true,          true},
    {{19},                                      true,         false,         false},
}};

// The row of a scene, or nullptr outside the story levels.
inline const LevelStartRule* FindLevelStartRule(int scene) {
    for (const LevelStartRule& rule : kLevelStartRules)
        for (int s : rule.scenes)
            if (s == scene) return &rule;
    return nullptr;
}

}  // namespace game
