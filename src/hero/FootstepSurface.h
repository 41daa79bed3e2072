#pragma once
// The footsteps sound of the floor under the hero. It sits on the hero's footsteps object (shown
// while the hero walks, its looping audio source playing the steps): each frame it looks straight
// down for the floor and, when the floor's surface (tiles, asphalt, steel, wood, grass, or any hard
// floor) is of another kind than the last, puts that kind's steps on the source, carrying on at once
// if it was playing.
#include <string_view>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"

namespace game {

class FootstepSurface : public engine::Behaviour {
public:
    void Update() override;
    // The steps sound for a floor of this surface.
    static std::string_view StepsFor(engine::MaterialSurface surface);

    static void reflect(engine::Reflection<FootstepSurface>& r);
};

}  // namespace game
