#pragma once
// The engine UI module that owns input while a modal dialog shows. Every showing dialog is a pointer
// blocker (PointerBlockers.h), so the engine UI swallows the pointer before buttons, joysticks,
// page menus and game taps see it; this layer runs just after the engine UI, in the same step, and
// hands the press to the topmost dialog's buttons. The topmost dialog also takes its Return and
// Escape keys and consumes them (Input::ConsumeKey), so components do not see them that frame.
//
// Drawing: showing() lists the dialogs bottom to top; for each, its style(), panel(), title(),
// message() and buttons() (label and rect) say what to draw, in reference units (UiRect.h), which
// stretch onto the screen's pixels (Screen.h); the pointer is mapped back the same way. House
// interstitial cards are dialogs of the FullScreenCard style and are listed here too.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/EngineModule.h"
#include "engine/Input.h"
#include "engine/ui/UiRect.h"

namespace engine {

class ModalDialog;

class ModalLayer : public EngineModule {
public:
    ~ModalLayer() override;

    // The running engine's layer, or nullptr when none runs (or it was made without modules).
    static ModalLayer* Find();

    // Showing dialogs, bottom to top; the renderer draws them in this order.
    const std::vector<ModalDialog*>& showing() const { return showing_; }
    bool anyShowing() const { return !showing_.empty(); }

    void OnSceneLoaded(Scene&) override;
    void HandleInput() override;

private:
    friend class ModalDialog;
    void Push(ModalDialog& dialog);
    void Remove(ModalDialog& dialog);
    bool AnswerKey(ModalDialog& dialog, int button, KeyCode key);

    std::vector<ModalDialog*> showing_;
    std::array<bool, InputState::kKeys> armed_{};  // keys pressed while a dialog showed
    // The dialog pushed last and the frame it came in: the click that opened it does not press it.
    const ModalDialog* newest_ = nullptr;
    std::uint64_t newestFrame_ = 0;
};

}  // namespace engine
