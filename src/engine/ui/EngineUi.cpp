#include "EngineUi.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/KeyTap.h"
#include "engine/ui/PageMenu.h"
#include "engine/ui/PointerBlockers.h"
#include "engine/ui/ScreenRect.h"
#include "LiveList.h"

namespace engine {

void EngineUi::OnSceneUnloaded() {
    for (auto& b : pressed_) b.reset();
    shortcutButtons_.clear();
    queued_.reset();
    FocusNavigator::Reset();
    PointerBlockers::Clear();
}

void EngineUi::HandleInput() {
    Engine& engine = Engine::Get();
    Scene* scene = engine.scene();
    if (!scene) return;
    input_ = &engine.input();
    FollowKeyLabels(*scene);
    HandleKeyTaps();
    FocusNavigator::HandleInput(*scene, *input_);
    const bool blocked = PointerBlockers::Any();
    bool anyPress = false;  // the scene's buttons are looked up only for a press
    for (const Pointer& p : input_->pointers()) anyPress = anyPress || p.down;
    const std::vector<Button*> buttons = anyPress ? scene->FindObjectsOfType<Button>() : std::vector<Button*>{};
    for (int slot = 0; slot < InputState::kPointers; ++slot) HandleButtons(buttons, slot, blocked);
    HandleShortcuts(*scene, blocked);
    if (blocked)
        for (int slot = 0; slot < InputState::kPointers; ++slot)
            if (input_->pointer(slot).active()) input_->pointer(slot).consumed = true;
    HandleJoysticks(blocked);
    HandlePageMenus(blocked, engine.unscaledDeltaTime());
}

void EngineUi::FollowKeyLabels(Scene& scene) {
    if (KeyLabelsVersion() == labelsVersion_) return;
    labelsVersion_ = KeyLabelsVersion();
    for (Button* b : scene.FindObjectsOfType<Button>()) b->RefreshShortcutLabel();
}

// A press on the topmost button that takes it; a click when the same pointer's release is on the
// same button. Under a blocker only the blocker's own buttons take presses. Each pointer holds a
// button of its own, so one finger's punch does not wait for another finger's release.
void EngineUi::HandleButtons(const std::vector<Button*>& buttons, int slot, bool blocked) {
    Pointer& p = input_->pointer(slot);
    Ref<Button>& held = pressed_[static_cast<std::size_t>(slot)];
    if (p.down && !p.consumed)
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
            Button* b = *it;
            if (!b->Accepts(p.position) || (blocked && !PointerBlockers::Inside(b->gameObject()))) continue;
            held = b;
            ++b->pressed_;
            break;
        }
    Button* b = held.get();
    if (!b) {
        held.reset();
        return;
    }
    if (p.active()) p.consumed = true;
    if (!p.up && p.held) return;
    if (b->pressed_ > 0) --b->pressed_;
    held.reset();
    if (p.up && b->Accepts(p.position) && (!blocked || PointerBlockers::Inside(b->gameObject()))) b->Click();
}

// A key-tap's key taps its object's place on the main camera's screen and is consumed. Of key-taps
// for the same key, the one switched on last wins (the dialog that showed last, over the pause
// button under it). Under a blocker only the blocker's own key-taps act.
void EngineUi::HandleKeyTaps() {
    if (!input_->anyKeyDown()) return;
    Ref<Camera> camera = Camera::main();
    if (!camera) return;
    const bool blocked = PointerBlockers::Any();
    const auto& taps = LiveList<KeyTap>::All();
    for (auto it = taps.rbegin(); it != taps.rend(); ++it) {
        const Ref<KeyTap>& tap = *it;
        if (!tap->isActiveAndEnabled() || (blocked && !PointerBlockers::Inside(tap->gameObject()))) continue;
        const auto key = tap->KeyDownNow(*input_);
        if (!key) continue;
        const glm::vec3 screen = camera->WorldToScreenPoint(tap->transform().position());
        if (screen.z <= 0) continue;  // behind the camera
        input_->InjectTap(glm::vec2(screen));
        input_->ConsumeKey(*key);
        return;
    }
}

// A button's shortcut key clicks it, as a tap would, and is consumed; under a blocker only the
// blocker's buttons.
void EngineUi::HandleShortcuts(Scene& scene, bool blocked) {
    ClickQueued(blocked);
    if (!input_->anyKeyDown()) return;
    for (Button* b : scene.FindObjectsOfType<Button>()) {
        if (b->shortcut.empty()) continue;
        if (std::find(shortcutButtons_.begin(), shortcutButtons_.end(), Ref<Button>(b)) == shortcutButtons_.end())
            shortcutButtons_.push_back(b);
        if (!b->enabled() || !b->interactable) continue;
        const auto key = KeyFromName(b->shortcut);
        if (!key || !input_->keyDown(*key) || (blocked && !PointerBlockers::Inside(b->gameObject()))) continue;
        input_->ConsumeKey(*key);
        b->Click();
    }
    if (blocked) return;
    for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k)
        if (input_->keyDown(static_cast<KeyCode>(k))) QueueForHidden(static_cast<KeyCode>(k));
}

// Only a button whose object is switched off (its move hid it) waits for its key.
void EngineUi::QueueForHidden(KeyCode key) {
    std::erase_if(shortcutButtons_, [](const Ref<Button>& b) { return !b; });
    for (const Ref<Button>& b : shortcutButtons_) {
        if (b->gameObject().activeInHierarchy() || KeyFromName(b->shortcut) != key) continue;
        queued_ = b;
        queuedUntil_ = Time::unscaledTime() + kQueueFor;
        input_->ConsumeKey(key);
        return;
    }
}

void EngineUi::ClickQueued(bool blocked) {
    if (!queued_) return;
    if (blocked || Time::unscaledTime() > queuedUntil_) {
        queued_.reset();
        return;
    }
    if (!queued_->isActiveAndEnabled() || !queued_->interactable) return;
    const Ref<Button> button = std::exchange(queued_, {});
    button->Click();
}

// A press inside a joystick that no drag holds starts its drag; the drag follows that pointer
// alone until its release. Joysticks with no drag take the keys and the stick source.
void EngineUi::HandleJoysticks(bool blocked) {
    const std::vector<Ref<Joystick>> sticks = LiveList<Joystick>::All();  // handlers may switch sticks off
    for (int slot = 0; slot < InputState::kPointers; ++slot) {
        const Pointer& p = input_->pointer(slot);
        if (!p.down || p.consumed) continue;
        for (auto it = sticks.rbegin(); it != sticks.rend(); ++it) {
            auto rect = (*it)->GetComponent<ScreenRect>();
            if (!(*it)->dragging() && rect && rect->Contains(p.position)) {
                (*it)->StartDrag(slot);
                break;
            }
        }
    }
    for (const Ref<Joystick>& ref : sticks) {
        Joystick* j = ref.get();
        if (!j || !j->isActiveAndEnabled()) continue;
        glm::vec2 axis(0.0f);
        if (j->dragging()) {
            const Pointer& p = input_->pointer(j->dragPointer());
            if (p.up || !p.held || blocked) j->EndDrag();
        }
        if (j->dragging()) {
            Pointer& p = input_->pointer(j->dragPointer());
            axis = j->DragAxis(p.position);
            p.consumed = true;
        } else if (j->useKeys) {
            axis = Joystick::KeyAxis();
        }
        j->Feed(axis);
    }
}

// A press inside a page menu that nothing else took starts a swipe, when no other pointer's swipe
// is under way there; that pointer's release turns the page.
void EngineUi::HandlePageMenus(bool blocked, float unscaledDeltaTime) {
    for (const Ref<PageMenu>& ref : std::vector<Ref<PageMenu>>(LiveList<PageMenu>::All())) {
        PageMenu* m = ref.get();
        if (!m || !m->isActiveAndEnabled()) continue;
        auto rect = m->GetComponent<ScreenRect>();
        for (int slot = 0; slot < InputState::kPointers && !m->swiping_; ++slot) {
            const Pointer& p = input_->pointer(slot);
            if (!p.down || p.consumed || !rect || !rect->Contains(p.position)) continue;
            m->swiping_ = true;
            m->swipePointer_ = slot;
            m->swipeStart_ = p.position;
        }
        if (m->swiping_ && blocked) m->swiping_ = false;
        const Pointer& p = input_->pointer(m->swipePointer_);
        if (m->swiping_ && (p.up || !p.held)) {
            m->swiping_ = false;
            const float dx = ScreenRect::PixelsToReference(p.position - m->swipeStart_).x;
            if (dx <= -m->swipeDistance) m->NextPage();
            else if (dx >= m->swipeDistance) m->PreviousPage();
        }
        m->Slide(unscaledDeltaTime);
    }
}

REGISTER_ENGINE_MODULE(EngineUi, ModuleRank::EngineUi)

}  // namespace engine
