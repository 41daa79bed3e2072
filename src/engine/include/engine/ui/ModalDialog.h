#pragma once
// A modal dialog of the engine UI: a title, a message and a row of labelled buttons, shown above
// everything else. While it shows, it is a pointer blocker, so a tap reaches nothing behind it, and
// it answers the keys given to its accept (Return) and cancel (Escape or the back key) buttons on their release;
// those keys are consumed, so the game does not see them in that frame.
// Choosing a button closes the dialog, records the choice and calls `onChosen`. It reads input in
// the engine UI step of the frame and uses no game time, so it works under a time scale of 0.
//
// The dialog is plain data owned by whoever made it; the modal layer (ModalLayer.h) only lists the
// showing ones. Destroying a showing dialog closes it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/UiRect.h"

namespace engine {

class ModalLayer;

enum class ModalStyle {
    Dialog,          // a centred panel with its buttons along the bottom
    FullScreenCard,  // the whole screen, its buttons in the top-right corner (adverts)
    List,            // a tall centred panel with its buttons in one column (the options screen)
};

struct ModalButton {
    std::string label;
    UiRect rect;  // laid out by the dialog
};

struct ModalDialogDesc {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    ModalStyle style = ModalStyle::Dialog;
    int acceptButton = -1;  // chosen by Return; -1 for none
    int cancelButton = -1;  // chosen by Escape or Backspace; -1 for none
};

class ModalDialog {
public:
    explicit ModalDialog(ModalDialogDesc desc = {});
    ~ModalDialog();
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // Shows the dialog on top of any other. Showing a dialog that shows already does nothing.
    void Show();
    // Closes without a choice.
    void Close();
    // Chooses a button by index (as a tap or key would); out of range is ignored.
    void Choose(int button);
    // Gives the buttons new labels (and a new count); the focus stays on its index when it can.
    void SetButtons(std::vector<std::string> labels);
    void SetMessage(std::string message) { message_ = std::move(message); }

    // The button the keyboard or pad focus is on (Return chooses it), -1 for none.
    int focusedButton() const { return focused_; }
    void Focus(int button) { focused_ = button >= 0 && button < static_cast<int>(buttons_.size()) ? button : -1; }

    bool showing() const { return layer_ != nullptr; }
    // The button chosen when it last closed, if it closed by a choice.
    std::optional<int> chosen() const { return chosen_; }

    // What a renderer draws, in reference units: the panel (the whole screen for a card), the
    // texts, and each button's label and rect.
    const std::string& title() const { return title_; }
    const std::string& message() const { return message_; }
    ModalStyle style() const { return style_; }
    const UiRect& panel() const { return panel_; }
    const std::vector<ModalButton>& buttons() const { return buttons_; }
    // The buttons chosen by Return and Escape; -1 for none.
    int acceptButton() const { return acceptButton_; }
    int cancelButton() const { return cancelButton_; }
    // The button under a point in reference units, if any.
    std::optional<int> ButtonAt(glm::vec2 reference) const;

    std::function<void(int button)> onChosen;

private:
    friend class ModalLayer;
    void Layout();
    void Detach();

    std::string title_, message_;
    ModalStyle style_;
    int acceptButton_, cancelButton_;
    int focused_ = -1;
    UiRect panel_;
    std::vector<ModalButton> buttons_;
    std::optional<int> chosen_;
    ModalLayer* layer_ = nullptr;  // set while showing
};

}  // namespace engine
