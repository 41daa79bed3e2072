#include "EngineUi.h"

#include "engine/Engine.h"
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
    pressed_.reset();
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
    Pointer p{input_->position(), input_->buttonDown(0), input_->buttonHeld(0), input_->buttonUp(0),
              !input_->consumed, PointerBlockers::Any()};
    HandleButtons(*scene, p);
    HandleShortcuts(*scene, p.blocked);
    if (p.blocked && (p.down || p.held || p.up)) Consume(p);
    HandleJoysticks(p);
    HandlePageMenus(p, engine.unscaledDeltaTime());
}

void EngineUi::FollowKeyLabels(Scene& scene) {
    if (KeyLabelsVersion() == labelsVersion_) return;
    labelsVersion_ = KeyLabelsVersion();
    for (Button* b : scene.FindObjectsOfType<Button>()) b->RefreshShortcutLabel();
}

void EngineUi::Consume(Pointer& p) {
    input_->consumed = true;
    p.free = false;
}

// A press on the topmost button that takes it; a click when the release is on the same button.
// Under a blocker only the blocker's own buttons take presses.
void EngineUi::HandleButtons(Scene& scene, Pointer& p) {
    if (p.down && p.free) {
        const std::vector<Button*> buttons = scene.FindObjectsOfType<Button>();
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
            Button* b = *it;
            if (!b->Accepts(p.position) || (p.blocked && !PointerBlockers::Inside(b->gameObject()))) continue;
            pressed_ = b;
            b->pressed_ = true;
            break;
        }
    }
    Button* b = pressed_.get();
    if (!b) return;
    if (p.down || p.held || p.up) Consume(p);
    if (!p.up && p.held) return;
    b->pressed_ = false;
    pressed_.reset();
    if (p.up && b->Accepts(p.position) && (!p.blocked || PointerBlockers::Inside(b->gameObject()))) b->Click();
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
    if (!input_->anyKeyDown()) return;
    for (Button* b : scene.FindObjectsOfType<Button>()) {
        if (b->shortcut.empty() || !b->enabled() || !b->interactable) continue;
        const auto key = KeyFromName(b->shortcut);
        if (!key || !input_->keyDown(*key) || (blocked && !PointerBlockers::Inside(b->gameObject()))) continue;
        input_->ConsumeKey(*key);
        b->Click();
    }
}

// A press inside a joystick starts its drag; the drag gives its axes until the release. Joysticks
// with no drag take the keys and the stick source.
void EngineUi::HandleJoysticks(Pointer& p) {
    const std::vector<Ref<Joystick>> sticks = LiveList<Joystick>::All();  // handlers may switch sticks off
    if (p.down && p.free)
        for (auto it = sticks.rbegin(); it != sticks.rend(); ++it) {
            auto rect = (*it)->GetComponent<ScreenRect>();
            if (rect && rect->Contains(p.position)) {
                (*it)->StartDrag();
                break;
            }
        }
    for (const Ref<Joystick>& ref : sticks) {
        Joystick* j = ref.get();
        if (!j || !j->isActiveAndEnabled()) continue;
        glm::vec2 axis(0.0f);
        if (j->dragging() && (p.up || !p.held || p.blocked)) j->EndDrag();
        if (j->dragging()) {
            axis = j->DragAxis(p.position);
            Consume(p);
        } else if (j->useKeys) {
            axis = Joystick::KeyAxis();
        }
        j->Feed(axis);
    }
}

// A press inside a page menu that nothing else took starts a swipe; its release turns the page.
void EngineUi::HandlePageMenus(Pointer& p, float unscaledDeltaTime) {
    for (const Ref<PageMenu>& ref : std::vector<Ref<PageMenu>>(LiveList<PageMenu>::All())) {
        PageMenu* m = ref.get();
        if (!m || !m->isActiveAndEnabled()) continue;
        auto rect = m->GetComponent<ScreenRect>();
        if (p.down && p.free && rect && rect->Contains(p.position)) {
            m->swiping_ = true;
            m->swipeStart_ = p.position;
        }
        if (m->swiping_ && p.blocked) m->swiping_ = false;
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
