/*
 * Lays out a modal dialog's panel and buttons in reference units, shows it through the modal layer
 * and reports the chosen button. Show pushes the dialog onto the layer, which hands back presses
 * and keys as calls to Choose; Choose closes the dialog and then runs the callback. The dialog
 * counts as showing while it is on a layer, and the layer keeps only a raw pointer to it.
 */
#include "engine/ui/ModalDialog.h"

#include "engine/ui/ModalLayer.h"

#include <algorithm>

namespace engine {

namespace {
constexpr UiRect kDialogPanel{320, 200, 640, 320};
constexpr glm::vec2 kDialogButton{200, 64};
constexpr float kDialogGap = 40, kDialogMargin = 32;
constexpr float kCardButton = 96, kCardMargin = 16;
constexpr glm::vec2 kListButton{420, 44};
constexpr float kListWidth = 500, kListGap = 8, kListTop = 96;
}  // namespace

ModalDialog::ModalDialog(ModalDialogDesc desc)
    : title_(std::move(desc.title)),
      message_(std::move(desc.message)),
      style_(desc.style),
      acceptButton_(desc.acceptButton),
      cancelButton_(desc.cancelButton) {
    for (auto& label : desc.buttons) buttons_.push_back({std::move(label), {}});
    Layout();
}

// Takes the dialog off the layer, which would otherwise keep a dangling pointer.
ModalDialog::~ModalDialog() { Close(); }

void ModalDialog::Layout() {
    const float n = static_cast<float>(buttons_.size());
    if (style_ == ModalStyle::List) {
        // Three buttons need 3 * 44 + 2 * 8 + 96 + 32 = 276 units. The cap leaves 20 units free
        // above and below the panel.
        const float height = std::min(kListButton.y * n + kListGap * (n - 1) + kListTop + kDialogMargin, UiRect::kReference.y - 40);
        panel_ = {(UiRect::kReference.x - kListWidth) / 2, (UiRect::kReference.y - height) / 2, kListWidth, height};
        // y grows upwards, so the first button starts under the title space and later ones step
        // down.
        float y = panel_.y + panel_.height - kListTop - kListButton.y;
        for (auto& b : buttons_) {
            b.rect = {panel_.x + (panel_.width - kListButton.x) / 2, y, kListButton.x, kListButton.y};
            y -= kListButton.y + kListGap;
        }
        return;
    }
    if (style_ == ModalStyle::Dialog) {
        panel_ = kDialogPanel;
        // Two buttons make a row of 440 in the 640 wide panel, so they start at x 420 and 660.
        const float row = n * kDialogButton.x + (n - 1) * kDialogGap;
        float x = panel_.x + (panel_.width - row) / 2;
        for (auto& b : buttons_) {
            b.rect = {x, panel_.y + kDialogMargin, kDialogButton.x, kDialogButton.y};
            x += kDialogButton.x + kDialogGap;
        }
        return;
    }
    panel_ = {0, 0, UiRect::kReference.x, UiRect::kReference.y};
    // The remaining style covers the whole screen and fills its top edge from the right corner
    // leftwards.
    float x = panel_.width - kCardMargin - kCardButton;
    for (auto& b : buttons_) {
        b.rect = {x, panel_.height - kCardMargin - kCardButton, kCardButton, kCardButton};
        x -= kCardButton + kCardMargin;
    }
}

void ModalDialog::SetButtons(std::vector<std::string> labels) {
    buttons_.clear();
    for (auto& label : labels) buttons_.push_back({std::move(label), {}});
    // The focus is applied again because the old index was set against the previous buttons.
    Focus(focused_);
    Layout();
}

void ModalDialog::Show() {
    if (showing()) return;
    ModalLayer* layer = ModalLayer::Find();
    if (!layer) return;
    layer->Push(*this);
}

void ModalDialog::Close() {
    if (!layer_) return;
    layer_->Remove(*this);
}

void ModalDialog::Choose(int button) {
    if (!showing() || button < 0 || button >= static_cast<int>(buttons_.size())) return;
    // Recorded and closed before the callback runs, so the callback finds this dialog off the
    // layer and can show it again.
    chosen_ = button;
    Close();
    // The callback may destroy this dialog; it runs from a copy and nothing here follows it.
    if (auto callback = onChosen) callback(button);
}

std::optional<int> ModalDialog::ButtonAt(glm::vec2 reference) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].rect.Contains(reference)) return static_cast<int>(i);
    return std::nullopt;
}

// Called by the layer on removal and when the layer itself is destroyed, which makes a later Close
// do nothing.
void ModalDialog::Detach() { layer_ = nullptr; }

}  // namespace engine
