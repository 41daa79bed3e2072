/*
 * Finds the locked story entry under the pointer and words the win that opens it, by overriding
 * the hooks of LockedTapNote. HowToOpen uses the entry as an unchecked index, so kNone must not
 * reach it.
 */
#include "menus/StoryPageLockNote.h"

#include "core/StoryPageLocks.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenRect.h"

namespace game {

using namespace engine;

int StoryPageLockNote::LockedEntryAt(glm::vec2 pointer) const {
    for (std::size_t i = 0; i < kStoryPageLocks.size(); ++i) {
        Ref<Transform> entry = grid->transform().Find(kStoryPageLocks[i].level);
        // An inactive entry is skipped, so it cannot answer the tap even if its rectangle holds
        // the pointer.
        if (!entry || !entry->gameObject().activeInHierarchy()) continue;
        auto button = entry->gameObject().GetComponent<Button>();
        auto rect = entry->gameObject().GetComponent<ScreenRect>();
        if (button && !button->interactable && rect && rect->Contains(pointer)) return static_cast<int>(i);
    }
    return kNone;
}

std::string StoryPageLockNote::HowToOpen(int entry) const {
    // Without game:: the name would find this member, which hides the free function.
    return game::HowToOpen(kStoryPageLocks[static_cast<std::size_t>(entry)]);
}

bool StoryPageLockNote::EntriesShown() const { return grid->activeInHierarchy(); }

void StoryPageLockNote::reflect(Reflection<StoryPageLockNote>& r) {
    r.field("grid", &StoryPageLockNote::grid);
    ReflectNote(r);
}
REGISTER_COMPONENT(StoryPageLockNote)

}  // namespace game
