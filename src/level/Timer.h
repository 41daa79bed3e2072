#pragma once
// A stopwatch with an optional repeating period. Each frame outside a period tick it writes the
// elapsed whole seconds followed by "Seconds" into the 3D text of the object named "TimerDisplay".
// Times are the engine's scaled time since the scene loaded.
#include "engine/Engine.h"
#include "engine/render/TextMesh.h"

namespace game {

class Timer : public engine::Behaviour {
public:
    double start = -1.0;                 // level time at which counting began
    double startTime = -1.0;             // elapsed value at the last period tick
    double seconds = -1.0;               // last computed elapsed time
    bool isStarted = false;
    double start_paused_seconds = -1.0;  // level time at which the current pause began
    double paused_seconds = -1.0;        // total paused time; never reset, so the display runs a second ahead
    bool isPaused = false;
    float timeDelay = 0;                 // the period
    engine::Ref<engine::GameObject> TimeForDisplay;
    engine::Ref<engine::TextMesh> TM;

    void Start() override { StartRoutine(); }
    void Update() override;

    // Takes the "TimerDisplay" text and starts counting from now.
    void StartRoutine();
    void reset();
    void pause();
    void resume();
    void SetTimeDuration(float d) { timeDelay = d; }
    void Increment(float s);
    void Decrement(float s);
    int GetElapsedTime();
    float GetElapsedSeconds();
    // The period tick: true once `timeDelay` has passed since the last tick.
    bool Toggle();

    static void reflect(engine::Reflection<Timer>& r);
};

}  // namespace game
