#pragma once
// Builds UI objects at reference-pixel positions (the default screen is the reference size, so
// reference and screen pixels agree).
#include "engine/Simulation.h"
#include "engine/ui/ScreenRect.h"

namespace ui_testing {

using namespace engine;

inline GameObject& MakeUiObject(Scene& s, const char* name, glm::vec2 centre, glm::vec2 size, Transform* parent = nullptr) {
    GameObject& o = s.CreateObject(name, parent);
    ScreenRect& rect = o.AddComponent<ScreenRect>();
    rect.anchor = {0, 0};
    rect.position = centre;
    rect.size = size;
    return o;
}

}  // namespace ui_testing
