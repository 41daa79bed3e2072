#pragma once
// The grenade launcher of a machine level: keeps `cube` turned with this object, shows the grenades
// left, and its button drops a grenade 5 units above the launch point of the machine chosen in the
// shop while grenades are left.
#include <array>

#include "engine/Engine.h"
#include "engine/render/TextMesh.h"

namespace game {

class cuberorate : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> cube;    // turned to this object's rotation every frame
    engine::Ref<engine::GameObject> gernad;  // grenade template, with a gernatee
    engine::Ref<engine::GameObject> gernadepos1, gernadepos2, gernadepos3, gernadepos4;  // machines 1..4
    int gernade_Total_value = 0;             // grenades left
    engine::Ref<engine::TextMesh> countgernade;
    engine::Ref<engine::GameObject> clone;   // the last grenade created

    void Update() override;
    // The grenade button.
    void gernade();

    static void reflect(engine::Reflection<cuberorate>& r);

private:
    // The launch point of shop machine 1..4; empty for any other number.
    engine::Ref<engine::GameObject> LaunchPoint(int machine) const;
};

}  // namespace game
