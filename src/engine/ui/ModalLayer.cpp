#include "engine/ui/ModalLayer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ui/ModalDialog.h"

namespace engine {

ModalLayer::~ModalLayer() {
    for (ModalDialog* d : showing_) d->Detach();
}

ModalLayer* ModalLayer::Find() {
    Engine* e = Engine::TryGet();
    return e ? e->FindModule<ModalLayer>() : nullptr;
}

void ModalLayer::Push(ModalDialog& dialog) {
    dialog.layer_ = this;
    showing_.push_back(&dialog);
}

void ModalLayer::Remove(ModalDialog& dialog) {
    std::erase(showing_, &dialog);
    dialog.Detach();
}

void ModalLayer::HandleInput() {
    if (showing_.empty()) return;
    // Whatever the top dialog does with it, nothing behind a modal sees this frame's pointer.
    Input::ConsumePointer();
    ModalDialog& top = *showing_.back();
    if (Input::GetMouseButtonDown(0))
        if (auto button = top.ButtonAt(ReferenceRect::ToReference(Input::mousePosition(), screenPixels))) {
            top.Choose(*button);
            return;
        }
    if (top.acceptButton_ >= 0 && Input::GetKeyUp(KeyCode::Return))
        top.Choose(top.acceptButton_);
    else if (top.cancelButton_ >= 0 && Input::GetKeyUp(KeyCode::Escape))
        top.Choose(top.cancelButton_);
}

// Modals read input before the rest of the engine UI (buttons, joystick), which shares the
// engine UI rank, so that a press a modal swallowed is consumed before anyone else looks at it.
REGISTER_ENGINE_MODULE(ModalLayer, static_cast<ModuleRank>(static_cast<int>(ModuleRank::EngineUi) - 1))

}  // namespace engine
