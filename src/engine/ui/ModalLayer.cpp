#include "engine/ui/ModalLayer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/PointerBlockers.h"

namespace engine {

ModalLayer::~ModalLayer() {
    for (ModalDialog* d : showing_) {
        PointerBlockers::Remove(d);
        d->Detach();
    }
}

ModalLayer* ModalLayer::Find() {
    Engine* e = Engine::TryGet();
    return e ? e->FindModule<ModalLayer>() : nullptr;
}

void ModalLayer::Push(ModalDialog& dialog) {
    dialog.layer_ = this;
    showing_.push_back(&dialog);
    PointerBlockers::Add(&dialog);
    newest_ = &dialog;
    newestFrame_ = Engine::Get().frameCount();
}

void ModalLayer::Remove(ModalDialog& dialog) {
    std::erase(showing_, &dialog);
    if (showing_.empty()) armed_ = {};
    PointerBlockers::Remove(&dialog);
    dialog.Detach();
}

// A scene unload clears the blockers; dialogs stay up across loads, so they block again.
void ModalLayer::OnSceneLoaded(Scene&) {
    for (ModalDialog* d : showing_) PointerBlockers::Add(d);
}

void ModalLayer::HandleInput() {
    if (showing_.empty()) return;
    ModalDialog& top = *showing_.back();
    // The engine UI swallowed this press for the blockers; the top dialog's buttons take it. A
    // quick click reads as down and up in one frame: when its release opened this dialog (a
    // button's click), its press is not also one on the dialog's button under it.
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const bool openedThisFrame = &top == newest_ && newestFrame_ == Engine::Get().frameCount();
    for (const Pointer& p : Input::pointers())
        if (p.down && !openedThisFrame)
            if (auto button = top.ButtonAt(UiRect::ToReference(p.position, screen))) {
                top.Choose(*button);
                return;
            }
    // Return chooses the focused button, else the dialog's accept button.
    if (AnswerKey(top, top.focused_ >= 0 ? top.focused_ : top.acceptButton_, KeyCode::Return)) return;
    if (AnswerKey(top, top.cancelButton_, KeyCode::Escape)) return;
    AnswerKey(top, top.cancelButton_, KeyCode::Backspace);
}

// A dialog's key chooses its button on the release of a press made while a dialog showed (a press
// that opened the dialog does not answer it); its press and release are consumed, so the game does
// not also act on them (Escape answering a dialog is not also the back key).
bool ModalLayer::AnswerKey(ModalDialog& dialog, int button, KeyCode key) {
    if (button < 0) return false;
    InputState& input = Engine::Get().input();
    bool& armed = armed_[static_cast<std::size_t>(key)];
    if (Input::GetKeyDown(key)) armed = true;
    const bool released = armed && input.keyReleased(key);
    if (Input::GetKeyDown(key) || released) Input::ConsumeKey(key);
    if (!released) return false;
    armed = false;
    dialog.Choose(button);
    return true;
}

// Modals read input after the engine UI, which swallows the pointer for every showing dialog
// (they are pointer blockers), so nothing but the top dialog acts on a press while one shows.
REGISTER_ENGINE_MODULE(ModalLayer, static_cast<ModuleRank>(static_cast<int>(ModuleRank::EngineUi) + 1))

}  // namespace engine
