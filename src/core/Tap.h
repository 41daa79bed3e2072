#pragma once
// Taps: a pointer (the mouse's primary button or any finger) went down this frame and a ray of unlimited length from the
// camera through the pointer hits a collider. A press the engine UI took (the joystick, a showing
// dialog or advert) is no tap, except a press on a button whose own collider the ray hits, while
// no dialog or advert shows. Menus and dialogs compare the hit object with their references or
// its name with a literal.
#include "engine/Ref.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

// The ray from `cam` through the pointer pressed this frame (else the mouse), as the components keep it.
engine::Ray PointerRay(const engine::Camera& cam);

// True on a tap that hits a collider; `hit` then holds the first hit.
bool Tap(const engine::Camera& cam, engine::RaycastHit& hit);
// The same through a scene reference; on a press, an empty camera is a missing reference (throws).
bool Tap(const engine::Ref<engine::Camera>& cam, engine::RaycastHit& hit);

}  // namespace game
