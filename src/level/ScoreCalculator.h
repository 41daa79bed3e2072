#pragma once
// A head-shot score popup: each call adds 300 and lets the popup rise from its start and vanish.
// A scene binds ScoreCalculateHeadShot to an event where it is wanted.
#include "engine/Engine.h"

namespace game {

class ScoreCalculator : public engine::Behaviour {
public:
    int Score = 0;
    engine::Ref<engine::GameObject> HeadShotScore;  // the popup
    glm::vec3 StartPosition{0.0f};                  // its local position when the component starts

    static constexpr int kHeadShotPoints = 300;
    static constexpr float kRiseTo = 15.25125f;     // local height at the end of the rise
    static constexpr double kRiseSeconds = 2.0;

    void Start() override;

    void ScoreCalculateHeadShot();
    void ScoreCalculate() {}
    void Disappear();

    static void reflect(engine::Reflection<ScoreCalculator>& r);
};

}  // namespace game
