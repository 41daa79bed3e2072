/*
 * Tracks one press from pointer down to pointer up and shows the subclass's text when both ends
 * fall on the same locked entry. Update handles the pointers first, then hides a note that has
 * expired or whose entries are gone.
 */
#include "menus/LockedTapNote.h"

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ScreenRect.h"

namespace game {

using namespace engine;

void LockedTapNote::Update() {
    // The note follows one pointer at a time: the last that went down.
    const auto pointers = Input::pointers();
    for (std::size_t slot = 0; slot < pointers.size(); ++slot) {
        const Pointer& p = pointers[slot];
        if (p.down) {
            pressed_ = p.consumed ? kNone : LockedEntryAt(p.position);
            pressedAt_ = p.position;
            pressedBy_ = slot;
        }
        if (p.up && slot == pressedBy_) {
            // Measured in reference pixels, so the limit does not depend on the screen's
            // resolution; at the default 40, a move of exactly 40 is no longer a tap.
            const bool tap = glm::length(ScreenRect::PixelsToReference(p.position - pressedAt_)) < tapSlop;
            if (pressed_ != kNone && tap && LockedEntryAt(p.position) == pressed_) Show(pressed_);
            pressed_ = kNone;
        }
    }
    const bool expired = Time::unscaledTime() >= hideAt_ || !EntriesShown();
    if (note->activeSelf() && expired) note->SetActive(false);
}

void LockedTapNote::Show(int entry) {
    note->GetComponent<TextMesh>()->text = HowToOpen(entry);
    note->SetActive(true);
    hideAt_ = Time::unscaledTime() + showFor;
}

}  // namespace game
