#pragma once
// The engine UI module: at step 2, before any component, it hands this frame's pointers (the mouse
// and every finger, each on its own) to pointer blockers, buttons, the joystick and page menus, in that order, on real (unscaled) time. The
// modal layer runs right after it and reads the press it swallowed for showing dialogs.
#include <array>
#include <vector>

#include "engine/Input.h"

#include "engine/EngineModule.h"
#include "engine/Ref.h"

namespace engine {

class Button;

class EngineUi final : public EngineModule {
public:
    void OnSceneUnloaded() override;
    void HandleInput() override;

private:
    void HandleButtons(const std::vector<Button*>& buttons, int slot, bool blocked);
    void FollowKeyLabels(Scene& scene);
    void HandleKeyTaps();
    void HandleShortcuts(Scene& scene, bool blocked);
    void QueueForHidden(KeyCode key);
    void ClickQueued(bool blocked);
    void HandleJoysticks(bool blocked);
    void HandlePageMenus(bool blocked, float unscaledDeltaTime);

    InputState* input_ = nullptr;
    std::array<Ref<Button>, InputState::kPointers> pressed_;  // the button each pointer holds
    unsigned labelsVersion_ = 0;
    // A shortcut pressed while its button is away (hidden by its own move under way) clicks it
    // when it shows again, if that is soon: a quick second punch is not lost.
    static constexpr double kQueueFor = 1.5;  // real seconds
    std::vector<Ref<Button>> shortcutButtons_;  // those seen with a shortcut
    Ref<Button> queued_;
    double queuedUntil_ = 0;
};

}  // namespace engine
