#pragma once
// The engine UI module: at step 2, before any component, it hands this frame's pointer to pointer
// blockers, buttons, the joystick and page menus, in that order, on real (unscaled) time. The
// modal layer runs right after it and reads the press it swallowed for showing dialogs.
#include <glm/vec2.hpp>

#include "engine/EngineModule.h"
#include "engine/Ref.h"

namespace engine {

class Button;
class InputState;

class EngineUi final : public EngineModule {
public:
    void OnSceneUnloaded() override;
    void HandleInput() override;

private:
    struct Pointer {
        glm::vec2 position;
        bool down, held, up;
        bool free;      // no one has consumed it yet
        bool blocked;   // a pointer blocker shows
    };
    void Consume(Pointer& p);
    void HandleButtons(Scene& scene, Pointer& p);
    void FollowKeyLabels(Scene& scene);
    void HandleKeyTaps();
    void HandleShortcuts(Scene& scene, bool blocked);
    void HandleJoysticks(Pointer& p);
    void HandlePageMenus(Pointer& p, float unscaledDeltaTime);

    InputState* input_ = nullptr;
    Ref<Button> pressed_;
    unsigned labelsVersion_ = 0;
};

}  // namespace engine
