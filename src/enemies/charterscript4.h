#pragma once
// The girl's scene: a walker whose short front ray meets "stopGirl" attacks, and once per level the
// girl dies and `btns` shows.
#include "enemies/PathWalker.h"

namespace game {

class charterscript4 : public PathWalker {
public:
    float speed = 2.0f;  // units per second
    engine::Ref<engine::GameObject> comondogirl;  // the girl; has a clip "death"
    engine::Ref<engine::GameObject> btns;         // shown at the end

    inline static bool checker = false;  // the scene has played in this level
    inline static bool lifeBarChecker = false;
    inline static float timeSpawn = 0;

    engine::Sequence girldeath();

    static void reflect(engine::Reflection<charterscript4>& r);

protected:
    const WalkerForm& form() const override;
    float walkSpeed() const override { return speed; }
    void ResetClassFields() override;
    void OnMarker() override;
    void OnOtherCollider() override { lifeBarChecker = false; }
};

}  // namespace game
