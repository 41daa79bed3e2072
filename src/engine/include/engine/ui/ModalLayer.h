#pragma once
// The engine UI module that owns input while a modal dialog shows: the topmost dialog gets the
// pointer press and the keys, and the pointer is consumed every frame a dialog shows. It runs
// first in the engine UI step, so no other engine UI sees a press that a modal swallowed.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/EngineModule.h"
#include "engine/ui/ScreenRect.h"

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

    // The size of the screen in pixels, for mapping the pointer onto the reference screen.
    glm::vec2 screenPixels = ScreenRect::kReference;

    void HandleInput() override;

private:
    friend class ModalDialog;
    void Push(ModalDialog& dialog);
    void Remove(ModalDialog& dialog);

    std::vector<ModalDialog*> showing_;
};

}  // namespace engine
