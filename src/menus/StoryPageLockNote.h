#pragma once
// The story pages' answer to a tap on a locked entry (shown, its on-screen button not
// interactable): a note saying which win opens it ("Win Level 1 to open Level 2"). The note hides
// when a mission panel hides the entries.
#include <string>

#include "menus/LockedTapNote.h"

namespace game {

class StoryPageLockNote : public LockedTapNote {
public:
    engine::Ref<engine::GameObject> grid;  // the entries, each named after the level it loads

    static void reflect(engine::Reflection<StoryPageLockNote>& r);

protected:
    int LockedEntryAt(glm::vec2 pointer) const override;  // a place in kStoryPageLocks
    std::string HowToOpen(int entry) const override;
    bool EntriesShown() const override;
};

}  // namespace game
