#pragma once
// The shared answer of the level menus to a press on a locked entry: a note saying which win opens
// it. A tap is a press and a release on the same locked entry that moved less than `tapSlop`, so a
// swipe shows nothing; the keyboard and pad reach a locked entry when it is marked Focusable, and
// Return taps it where it shows. The note stays up for `showFor` real seconds, or until the entries
// hide (a panel opened over them); another locked tap replaces it.
#include <cstddef>
#include <string>

#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace game {

class LockedTapNote : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> note;  // hidden until a locked tap; its TextMesh gets the words
    float showFor = 2.5f;                  // real seconds
    float tapSlop = 40.0f;                 // reference pixels

    void Update() override;

protected:
    static constexpr int kNone = -1;
    // The locked entry shown at `pointer` (screen pixels), as the subclass numbers them, or kNone.
    virtual int LockedEntryAt(glm::vec2 pointer) const = 0;
    // What the note says for a locked entry.
    virtual std::string HowToOpen(int entry) const = 0;
    // Whether the entries are on the screen (no panel hides them).
    virtual bool EntriesShown() const = 0;

    template <class T>
    static void ReflectNote(engine::Reflection<T>& r) {
        r.field("note", &LockedTapNote::note);
        r.field("showFor", &LockedTapNote::showFor);
        r.field("tapSlop", &LockedTapNote::tapSlop);
    }

private:
    void Show(int entry);

    int pressed_ = kNone;  // the locked entry under this press
    glm::vec2 pressedAt_{0.0f};
    std::size_t pressedBy_ = 0;  // the pointer slot of the press
    double hideAt_ = 0;          // unscaled time
};

}  // namespace game
