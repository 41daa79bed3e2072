#pragma once
// Where a fight button rests while its move is under way: the move hides the button (so that it
// cannot overlap itself), and a dim stand-in with its label shows in its place until it comes back,
// so the player sees it will. Only while the button's panel shows: a paused or finished level has
// no controls to stand in for.
#include "engine/Engine.h"

namespace game {

class ButtonRest : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> button;  // the fight button
    engine::Ref<engine::GameObject> look;    // the dim stand-in (a child), shown in its place

    void LateUpdate() override;
    static void reflect(engine::Reflection<ButtonRest>& r);
};

}  // namespace game
