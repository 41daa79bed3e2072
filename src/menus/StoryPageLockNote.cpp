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
    const glm::vec2 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        pressed_ = Input::pointerConsumed() ? nullptr : LockedEntryAt(pointer);
        pressedAt_ = pointer;
    }
    if (Input::GetMouseButtonUp(0)) {
        const bool tap = glm::length(ScreenRect::PixelsToReference(pointer - pressedAt_)) < tapSlop;
        if (pressed_ && tap && LockedEntryAt(pointer) == pressed_) Show(*pressed_);
        pressed_ = nullptr;
    }
    if (note->activeSelf() && Time::unscaledTime() >= hideAt_) note->SetActive(false);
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
