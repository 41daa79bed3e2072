#pragma once
// The weapon shop: arrows page through the weapons, buy unlocks the shown one when the saved score
// is above its price (the score is not spent), select goes on to the next scene.
#include <vector>

#include "engine/Component.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/platform/NativeClass.h"
#include "engine/render/TextMesh.h"

namespace game {

class GunSelection : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> txTotalSocre;
    engine::Ref<engine::GameObject> Locked;
    std::vector<engine::Ref<engine::GameObject>> Guns;
    int Currentindex = 0;
    bool IscurrentGunLocked = false;
    int Totalscore = 0;
    std::vector<int> gunPoints;  // score each weapon needs; built when the screen opens
    int temp = 0;                // the selected weapon; its key is "Gun" + temp
    engine::Ref<engine::GameObject> right, left;
    engine::RaycastHit hit;
    engine::Ref<engine::GameObject> Select, buyButton, backButton;
    engine::NativeClass exitClass;
    engine::NativeObject exitClassObject;
    engine::AssetRef<engine::AudioClip> buttonClick;

    void Start() override;
    void Update() override;

    void CheckLocked(int current);

    static void reflect(engine::Reflection<GunSelection>& r);

private:
    void HandleTap();
    void ShowGun(int index);
    void ShowLock();
};

}  // namespace game
