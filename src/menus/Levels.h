#pragma once
// A picture menu whose entries are named after the scenes they load; the first "levels" entries
// take taps, the others keep their lock.
#include <vector>

#include "engine/Component.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/platform/NativeClass.h"

namespace game {

class Levels : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> levels;  // each with a box collider, named after its scene
    std::vector<engine::Ref<engine::GameObject>> locked;  // parallel to levels
    int unlockedLevels = 0;
    engine::Ref<engine::GameObject> loading;
    engine::AssetRef<engine::AudioClip> buttonsound;
    engine::Ref<engine::GameObject> buttonBack;
    engine::NativeClass exitClass;
    engine::NativeObject exitClassObject;
    engine::RaycastHit hit;

    void Start() override;
    void Update() override;

    static void reflect(engine::Reflection<Levels>& r);
};

}  // namespace game
