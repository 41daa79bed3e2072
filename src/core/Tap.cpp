#include "core/Tap.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerBlockers.h"

namespace game {

namespace {
bool AnyPress() {
    for (const engine::Pointer& p : engine::Input::pointers())
        if (p.down) return true;
    return false;
}
}  // namespace

engine::Ray PointerRay(const engine::Camera& cam) {
    for (const engine::Pointer& p : engine::Input::pointers())
        if (p.down) return cam.ScreenPointToRay(p.position);
    return cam.ScreenPointToRay(engine::Input::mousePosition());
}

namespace {
// A press the engine UI took is still a tap on the collider of the very button that took it (a
// level button is a collider too); under a showing dialog or advert it is no tap at all.
bool TapsHit(const engine::Pointer& p, const engine::RaycastHit& hit) {
    if (!p.consumed) return true;
    if (engine::PointerBlockers::Any()) return false;
    const engine::Ref<engine::Button> button = hit.gameObject().GetComponent<engine::Button>();
    return button && button->pressed();
}

// The first pointer pressed this frame (the mouse, then fingers in their slots) whose ray taps.
bool TapThrough(const engine::Camera& cam, engine::RaycastHit& hit) {
    for (const engine::Pointer& p : engine::Input::pointers())
        if (p.down && engine::Physics::Raycast(cam.ScreenPointToRay(p.position), hit) && TapsHit(p, hit)) return true;
    return false;
}
}  // namespace

bool Tap(const engine::Camera& cam, engine::RaycastHit& hit) { return TapThrough(cam, hit); }

bool Tap(const engine::Ref<engine::Camera>& cam, engine::RaycastHit& hit) { return AnyPress() && TapThrough(*cam, hit); }

}  // namespace game
