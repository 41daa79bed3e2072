#pragma once
// The keyboard and pad focus of menus and dialogs. Its stops are the on-screen Buttons that take a
// press now, those that take none but are marked Focusable (a locked entry: Return taps it where it
// shows, so its note can say why), the scene objects marked Focusable (seen through the main
// camera), or, while a modal dialog shows, that dialog's buttons only; under a pointer blocker only
// the blocker's own stops.
// The arrow keys (and the pad's d-pad and stick, which the desktop turns into them) move the focus
// to the nearest stop in that direction on the screen; Return (the pad's A) presses the focused
// stop, or the first one when nothing has the focus yet: a Button is clicked, a Focusable object is
// tapped where it shows, a dialog's button is chosen (by the modal layer, on Return's release).
//
// While a joystick is live the arrows walk the hero, so the focus rests (a modal or a blocker takes
// it back). The focus shows once a key moved or pressed it (or from the start, see ShowFocus) and
// hides again when the pointer is used. It runs in the engine UI step, on real time, so it works under a time scale of 0.
#include <optional>

#include <glm/vec2.hpp>

namespace engine {

class InputState;
class Scene;

class FocusNavigator {
public:
    // Where the focus ring goes, in screen pixels; empty while the focus is hidden or on nothing.
    struct Ring {
        glm::vec2 centre, size;
    };
    static std::optional<Ring> ring();
    // Whether the keys move the focus now (a menu or a dialog), not the hero.
    static bool active();

    // The engine UI's step: moves and presses the focus with this frame's keys.
    static void HandleInput(Scene& scene, InputState& input);
    // Forgets the focus (a scene unloads).
    static void Reset();
    // Shows the focus on the screen's default stop before any key is pressed (the desktop, played
    // with keys and a pad); the pointer hides it again.
    static void ShowFocus();
    // Hides the focus until the next key, as a fresh start of the game has it.
    static void HideFocus();
};

}  // namespace engine
