#pragma once
// A level's score holder: adds points to a 3D text and to the saved "Score", and shows the exit
// dialog on the Android back key.
#include "engine/Engine.h"
#include "engine/platform/NativeClass.h"
#include "engine/render/TextMesh.h"

namespace game {

class BulletHit : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> scoreCal;
    int scoreUp = 0;  // points collected by this component in this level
    engine::NativeClass exitClass;
    engine::NativeObject exitClassObject;

    void Start() override;
    void Update() override;
    // Adds `a` to this level's points, shows them, and adds `a` to the saved score.
    void ScoreIncrease(int a);

    static void reflect(engine::Reflection<BulletHit>& r);
};

}  // namespace game
