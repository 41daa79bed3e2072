#include "menus/StoryPageLockNote.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenRect.h"

namespace game {

using namespace engine;

void StoryPageLockNote::Update() {
    // The note follows one pointer at a time: the last that went down.
    const auto pointers = Input::pointers();
    for (std::size_t slot = 0; slot < pointers.size(); ++slot) {
        const Pointer& p = pointers[slot];
        if (p.down) {
            pressed_ = p.consumed ? nullptr : LockedEntryAt(p.position);
            pressedAt_ = p.position;
            pressedBy_ = slot;
        }
        if (p.up && slot == pressedBy_) {
            const bool tap = glm::length(ScreenRect::PixelsToReference(p.position - pressedAt_)) < tapSlop;
            if (pressed_ && tap && LockedEntryAt(p.position) == pressed_) Show(*pressed_);
            pressed_ = nullptr;
        }
    }
    const bool expired = Time::unscaledTime() >= hideAt_ || !grid->activeInHierarchy();  // or a panel opened
    if (note->activeSelf() && expired) note->SetActive(false);
}

const StoryPageLock* StoryPageLockNote::LockedEntryAt(glm::vec2 pointer) const {
    for (const StoryPageLock& lock : kStoryPageLocks) {
        Ref<Transform> entry = grid->transform().Find(lock.level);
        if (!entry || !entry->gameObject().activeInHierarchy()) continue;
        auto button = entry->gameObject().GetComponent<Button>();
        auto rect = entry->gameObject().GetComponent<ScreenRect>();
        if (button && !button->interactable && rect && rect->Contains(pointer)) return &lock;
    }
    return nullptr;
}

void StoryPageLockNote::Show(const StoryPageLock& lock) {
    note->GetComponent<TextMesh>()->text = HowToOpen(lock);
    note->SetActive(true);
    hideAt_ = Time::unscaledTime() + showFor;
}

void StoryPageLockNote::reflect(Reflection<StoryPageLockNote>& r) {
    r.field("grid", &StoryPageLockNote::grid);
    r.field("note", &StoryPageLockNote::note);
    r.field("showFor", &StoryPageLockNote::showFor);
    r.field("tapSlop", &StoryPageLockNote::tapSlop);
}
REGISTER_COMPONENT(StoryPageLockNote)

}  // namespace game
