#include "menus/LevelLockNote.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenRect.h"
#include "menus/LevelSelection1.h"

namespace game {

using namespace engine;

// The first button is never named here: nothing but a damaged store locks it.
int LevelLockNote::LockedEntryAt(glm::vec2 pointer) const {
    auto selection = GetComponent<LevelSelection1>();
    if (!selection) return kNone;
    for (std::size_t i = 1; i < selection->levels.size(); ++i) {
        GameObject& entry = *selection->levels[i];
        auto button = entry.GetComponent<Button>();
        auto rect = entry.GetComponent<ScreenRect>();
        if (entry.activeInHierarchy() && button && !button->interactable && rect && rect->Contains(pointer))
            return static_cast<int>(i);
    }
    return kNone;
}

// Winning level k opens level k + 1 (the success dialog raises "LevelOpen" to k + 1); the highest
// open level is the one to win next.
std::string LevelLockNote::HowToOpen(int entry) const {
    const int level = entry + 1;
    const int nextToWin = std::max(GetComponent<LevelSelection1>()->levelOpen, 1);
    std::string words = "Win Level " + std::to_string(level - 1) + " to open Level " + std::to_string(level);
    if (level - 1 > nextToWin) words += " (next: win Level " + std::to_string(nextToWin) + ")";
    return words;
}

void LevelLockNote::reflect(Reflection<LevelLockNote>& r) { ReflectNote(r); }
REGISTER_COMPONENT(LevelLockNote)

}  // namespace game
