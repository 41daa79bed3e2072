#pragma once
// The gunfire scene: a walker that reaches the "stopGirl" marker attacks, and once per level a
// burst of shots, blood and a dying zombie plays out before `bgbuttons` shows.
#include "enemies/PathWalker.h"
#include "engine/assets/Assets.h"

namespace game {

class charterscript3 : public PathWalker {
public:
    float speed = 2.0f;  // units per second
    engine::Ref<engine::GameObject> chunks1, chunks2, chunks3, chunks4, chunks5;
    engine::Ref<engine::GameObject> chunks6, chunks7, chunks8, chunks9, chunks10;
    engine::Ref<engine::GameObject> zombieblood;
    engine::Ref<engine::GameObject> zoombieMota;  // the zombie that is shot; has a clip "death"
    engine::Ref<engine::GameObject> gunsound;     // its activation plays the gunfire
    engine::AssetRef<engine::AudioClip> zoombiedeath;
    engine::Ref<engine::GameObject> bgbuttons;    // shown at the end

    inline static bool checker = false;  // the scene has played in this level
    inline static bool lifeBarChecker = false;
    inline static float timeSpawn = 0;

    engine::Sequence attacksoldier();

    static void reflect(engine::Reflection<charterscript3>& r);

protected:
    const WalkerForm& form() const override;
    float walkSpeed() const override { return speed; }
    void ResetClassFields() override;
    void OnMarker() override;
    void OnOtherCollider() override { lifeBarChecker = false; }
};

}  // namespace game
