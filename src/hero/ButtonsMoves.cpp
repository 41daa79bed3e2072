/*
 * Tweens its object's x once, to the x that `move2Obj` has at the start; later moves of it are not
 * followed.
 */
#include "hero/ButtonsMoves.h"

#include "engine/animation/Tweens.h"

namespace game {

using namespace engine;

void ButtonsMoves::Start() {
    Tweens::MoveAxis(gameObject(), Axis::X, move2Obj->transform().position().x, kSlideSeconds);
}

void ButtonsMoves::reflect(Reflection<ButtonsMoves>& r) { r.field("move2Obj", &ButtonsMoves::move2Obj); }
REGISTER_COMPONENT(ButtonsMoves)

}  // namespace game
