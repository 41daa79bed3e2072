#include "core/Tap.h"

#include "engine/Input.h"

namespace game {

engine::Ray PointerRay(const engine::Camera& cam) { return cam.ScreenPointToRay(engine::Input::mousePosition()); }

namespace {
bool PressedThisFrame() { return engine::Input::GetMouseButtonDown(0) && !engine::Input::pointerConsumed(); }
}  // namespace

bool Tap(const engine::Camera& cam, engine::RaycastHit& hit) {
    return PressedThisFrame() && engine::Physics::Raycast(PointerRay(cam), hit);
}

bool Tap(const engine::Ref<engine::Camera>& cam, engine::RaycastHit& hit) {
    return PressedThisFrame() && engine::Physics::Raycast(PointerRay(*cam), hit);
}

}  // namespace game
