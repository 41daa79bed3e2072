#include "core/Tap.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerBlockers.h"

namespace game {

engine::Ray PointerRay(const engine::Camera& cam) { return cam.ScreenPointToRay(engine::Input::mousePosition()); }

namespace {
// A press the engine UI took is still a tap on the collider of the very button that took it (a
// level button is a collider too); under a showing dialog or advert it is no tap at all.
bool TapsHit(const engine::RaycastHit& hit) {
    if (!engine::Input::pointerConsumed()) return true;
    if (engine::PointerBlockers::Any()) return false;
    const engine::Ref<engine::Button> button = hit.gameObject().GetComponent<engine::Button>();
    return button && button->pressed();
}

bool TapThrough(const engine::Camera& cam, engine::RaycastHit& hit) {
    return engine::Input::GetMouseButtonDown(0) && engine::Physics::Raycast(PointerRay(cam), hit) && TapsHit(hit);
}
}  // namespace

bool Tap(const engine::Camera& cam, engine::RaycastHit& hit) { return TapThrough(cam, hit); }

bool Tap(const engine::Ref<engine::Camera>& cam, engine::RaycastHit& hit) {
    return engine::Input::GetMouseButtonDown(0) && TapThrough(*cam, hit);
}

}  // namespace game
