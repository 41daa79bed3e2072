#pragma once
// The level's countdown: started when the level begins, held while the game is paused or a result
// dialog shows, and opening the time-up dialog once it runs out. Also the pause tap and the back
// key, and three short sequences that open a result dialog after a delay.
#include <array>

#include "engine/Engine.h"
#include "level/LevelTimeLimits.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

namespace game {

class GameDialogs;

class TimeController : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> timeTM;      // whole seconds left "/" limit
    engine::Ref<engine::TextMesh> eneCounter;  // shows enemyCounter
    std::array<int, 23> timeToCompleteLevels = kLevelTimeLimits;
    float timeToCompleteLevel = 0;     // seconds left
    engine::Ref<engine::GameObject> buttonPaused;
    engine::Ref<engine::Camera> cam;
    engine::RaycastHit hit;
    engine::Ray ray;
    engine::Ref<engine::GameObject> maincamera;  // its GameDialogs gets the time-up call

    // Reset when a level's controller first runs; they outlive the scene.
    inline static bool isTimeOver = false;
    inline static bool isGamePaused = false;
    inline static int enemyCounter = 0;

    // Seconds left below which the level's music plays its tenser arrangement.
    static constexpr float kTenseMusicSecondsLeft = 30;

    void Start() override;
    void Update() override;

    engine::Sequence Dai_Fail();
    engine::Sequence Delay(float t);
    engine::Sequence levelComplete();

    // The limit of the current scene. Outside the table the last entry stands in (logged once).
    int CurrentLimit() const;
    // Whole seconds left, "/", the limit ("119/120").
    std::string TimeText() const;

    static void reflect(engine::Reflection<TimeController>& r);

private:
    void ShowEnemyCounter();
    void BackKeyToLevelSelection();
    void PauseOnTap();
    void CountDown();
    void TenseMusicWhenTimeRunsLow();
    void TimeUpOnce();
    void ShowTimeLeft();

    mutable bool warnedNoLimit_ = false;  // the missing limit is logged once
};

}  // namespace game
