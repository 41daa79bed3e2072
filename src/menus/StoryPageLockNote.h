#pragma once
// The story pages' answer to a tap on a locked entry: a note saying which win opens it ("Win
// Level 1 to open Level 2"). A tap is a press and a release on the same locked entry (shown, its
// on-screen button not interactable) that moved less than `tapSlop`, so a swipe shows nothing.
// The note stays up for `showFor` real seconds, or until a mission panel hides the entries;
// another locked tap replaces it.
#include <cstddef>
#include <glm/vec2.hpp>

#include "core/StoryPageLocks.h"
#include "engine/Component.h"

namespace game {

class StoryPageLockNote : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> grid;  // the entries, each named after the level it loads
    engine::Ref<engine::GameObject> note;  // hidden until a locked tap; its TextMesh gets the words
    float showFor = 2.5f;                  // real seconds
    float tapSlop = 40.0f;                 // reference pixels

    void Update() override;

    static void reflect(engine::Reflection<StoryPageLockNote>& r);

private:
    const StoryPageLock* LockedEntryAt(glm::vec2 pointer) const;
    void Show(const StoryPageLock& lock);

    const StoryPageLock* pressed_ = nullptr;  // the locked entry under this press
    glm::vec2 pressedAt_{0.0f};
    std::size_t pressedBy_ = 0;  // the pointer slot of the press
    double hideAt_ = 0;                       // unscaled time
};

}  // namespace game
