/*
 * Measures elapsed time as now minus start minus paused_seconds. Toggle, called by Update each
 * frame, refreshes that value unless paused and reports the period ticks; while paused the last
 * value stays on the display. Each resume needs a pause before it, since it adds the time since
 * start_paused_seconds.
 */
#include "level/Timer.h"

#include <string>

#include "engine/Time.h"

namespace game {

using namespace engine;

namespace {
double Now() { return Time::time(); }
}  // namespace

void Timer::StartRoutine() {
    TimeForDisplay = GameObject::Find("TimerDisplay");
    TM = TimeForDisplay->GetComponent<TextMesh>();
    // reset clears isStarted, so the flag is set after this call.
    reset();
    start = Now();
    isStarted = true;
    isPaused = false;
}

void Timer::Update() {
    const bool ticked = Toggle();
    if (ticked || !TM) return;  // without a display there is nothing to write
    TM->text = std::to_string(static_cast<long long>(seconds)) + "Seconds";
}

void Timer::reset() {
    isStarted = false;
    isPaused = false;
    start = Now();
    startTime = 0;
}

void Timer::pause() {
    start_paused_seconds = Now();
    isPaused = true;
}

void Timer::resume() {
    isPaused = false;
    // Paused at 10 and resumed at 14, this adds 4, and the count goes on from where it stopped.
    paused_seconds += Now() - start_paused_seconds;
}

void Timer::Increment(float s) {
    // A later start makes the elapsed time shorter. Started at 10 with the clock at 14, an s of 3
    // takes 3 s off, while 5 would put the start in the future and resets instead.
    start += s;
    if (start > Now()) reset();
}

void Timer::Decrement(float s) {
    start -= s;
    if (start < 0) reset();
}

int Timer::GetElapsedTime() {
    if (!isPaused) seconds = Now() - start - paused_seconds;
    return static_cast<int>(seconds);
}

// Goes through the int, so 7.9 s comes back as 7.0.
float Timer::GetElapsedSeconds() { return static_cast<float>(GetElapsedTime()); }

bool Timer::Toggle() {
    if (isPaused) return false;
    seconds = Now() - start - paused_seconds;
    if (seconds - startTime < timeDelay) return false;
    // The next period counts from this frame, not from an exact multiple: with a delay of 5, a
    // tick at 5.2 puts the next at 10.2 or later.
    startTime = seconds;
    return true;
}

void Timer::reflect(Reflection<Timer>& r) {
    r.field("start", &Timer::start);
    r.field("startTime", &Timer::startTime);
    r.field("seconds", &Timer::seconds);
    r.field("isStarted", &Timer::isStarted);
    r.field("start_paused_seconds", &Timer::start_paused_seconds);
    r.field("paused_seconds", &Timer::paused_seconds);
    r.field("isPaused", &Timer::isPaused);
    r.field("timeDelay", &Timer::timeDelay);
    r.field("TimeForDisplay", &Timer::TimeForDisplay);
    r.field("TM", &Timer::TM);
    r.method("reset", &Timer::reset);
    r.method("pause", &Timer::pause);
    r.method("resume", &Timer::resume);
    r.method("SetTimeDuration", &Timer::SetTimeDuration);
    r.method("Increment", &Timer::Increment);
    r.method("Decrement", &Timer::Decrement);
}
REGISTER_COMPONENT(Timer)

}  // namespace game
