#pragma once
// Taps: the primary pointer button went down this frame, no engine UI took the press (a button,
// the joystick, a showing dialog or advert), and a ray of unlimited length from the camera
// through the pointer hits a collider. Menus and dialogs compare the hit object with their
// references or its name with a literal.
#include "engine/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

// The ray from `cam` through the pointer, as the components keep it.
engine::Ray PointerRay(const engine::Camera& cam);

// True on a tap that hits a collider; `hit` then holds the first hit.
bool Tap(const engine::Camera& cam, engine::RaycastHit& hit);
// The same through a scene reference; on a press, an empty camera is a missing reference (throws).
bool Tap(const engine::Ref<engine::Camera>& cam, engine::RaycastHit& hit);

}  // namespace game
