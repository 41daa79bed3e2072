#pragma once
// The level selection's answer to a press on a locked level button: a note near the grid naming
// the win that opens it ("Win Level 1 to open Level 2"). It sits next to the screen's
// LevelSelection1 and reads its buttons and its copy of "LevelOpen"; levels open one by one, so a
// note for a level further on names the level to win next as well.
#include <string>

#include "menus/LockedTapNote.h"

namespace game {

class LevelLockNote : public LockedTapNote {
public:
    static void reflect(engine::Reflection<LevelLockNote>& r);

protected:
    int LockedEntryAt(glm::vec2 pointer) const override;  // a place in LevelSelection1::levels
    std::string HowToOpen(int entry) const override;
    bool EntriesShown() const override { return true; }
};

}  // namespace game
