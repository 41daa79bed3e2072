#pragma once
// The rows of the pickup-item components: per scene, a condition on one of the roster's
// class-wide counters and the effects, in order, applied in every frame in which it holds.
#include <span>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace game {

enum class ItemCounter { EnemyCount, wallcounter, wallfall, unlock, eneCounter5, isJumped };

struct ItemCondition {
    ItemCounter counter;
    int value = 1;
    bool atLeast = false;  // "≥ value" rather than "= value"
    bool Holds() const;
};

template <class T>
struct ItemEffect {
    enum Kind { Show, Hide, Act } kind;
    engine::Ref<engine::GameObject> T::*object = nullptr;  // Show, Hide
    void (*act)(T&) = nullptr;                            // Act
};

template <class T>
struct ItemRow {
    int scene;
    ItemCondition when;
    std::span<const ItemEffect<T>> effects;
};

template <class T>
constexpr ItemEffect<T> ShowItem(engine::Ref<engine::GameObject> T::*o) { return {ItemEffect<T>::Show, o}; }
template <class T>
constexpr ItemEffect<T> HideItem(engine::Ref<engine::GameObject> T::*o) { return {ItemEffect<T>::Hide, o}; }
template <class T>
constexpr ItemEffect<T> ActItem(void (*act)(T&)) { return {ItemEffect<T>::Act, nullptr, act}; }

inline constexpr ItemCondition Count(int n) { return {ItemCounter::EnemyCount, n}; }
inline constexpr ItemCondition CountAtLeast(int n) { return {ItemCounter::EnemyCount, n, true}; }

// Applies the rows of the current scene, in order.
template <class T>
void ApplyItemRows(T& item, std::span<const ItemRow<T>> rows) {
    const int scene = engine::SceneManager::activeSceneIndex();
    for (const ItemRow<T>& row : rows) {
        if (row.scene != scene || !row.when.Holds()) continue;
        for (const ItemEffect<T>& e : row.effects) {
            if (e.kind == ItemEffect<T>::Act) e.act(item);
            else (item.*e.object)->SetActive(e.kind == ItemEffect<T>::Show);
        }
    }
}

// What every item component does when it comes alive.
void ResetKillCount();

}  // namespace game
