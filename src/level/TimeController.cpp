/*
 * Runs the level clock and opens the time-up dialog when it drops below zero. Update handles the
 * pause tap before the countdown, so the tap holds the clock in the same frame, and tests for
 * time-up after it, so the dialog opens in the frame the clock runs out. The sequences open their
 * dialogs on their own, after a wait.
 */
#include "level/TimeController.h"

#include <string>

#include "core/Tap.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/audio/Music.h"
#include "level/GameDialogs.h"

namespace game {

using namespace engine;

namespace {
// Looks the dialogs up at the moment of the call. TimeUpOnce goes through maincamera instead, and
// PauseOnTap through the GameDialogs on this component's own object.
Ref<GameDialogs> DialogsOnMainCamera() { return GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>(); }
}  // namespace

void TimeController::Start() {
    enemyCounter = 0;
    timeToCompleteLevel = static_cast<float>(CurrentLimit());
    isTimeOver = false;
    isGamePaused = false;
}

void TimeController::Update() {
    ShowEnemyCounter();
    BackKeyToLevelSelection();
    PauseOnTap();
    CountDown();
    TenseMusicWhenTimeRunsLow();
    TimeUpOnce();
    ShowTimeLeft();
}

int TimeController::CurrentLimit() const {
    const int scene = SceneManager::activeSceneIndex();
    if (scene >= 0 && scene < static_cast<int>(timeToCompleteLevels.size())) return timeToCompleteLevels[scene];
    if (!warnedNoLimit_) {
        warnedNoLimit_ = true;
        Debug::LogWarning("TimeController: scene " + std::to_string(scene) +
                          " has no time limit; the last one stands in (" +
                          std::to_string(timeToCompleteLevels.back()) + " s)");
    }
    return timeToCompleteLevels.back();
}

std::string TimeController::TimeText() const {
    // The cast drops the fraction, so 119.98 shows as 119, and a final value such as -0.02 shows
    // as 0 with no minus sign.
    return std::to_string(static_cast<int>(timeToCompleteLevel)) + "/" + std::to_string(CurrentLimit());
}

void TimeController::ShowEnemyCounter() { eneCounter->text = std::to_string(enemyCounter); }

// The rest of the frame still runs; the load happens next frame.
void TimeController::BackKeyToLevelSelection() {
    if (Input::GetKeyUp(KeyCode::Backspace) && Application::isAndroid()) SceneManager::LoadScene(2);
}

void TimeController::PauseOnTap() {
    ray = PointerRay(*cam);
    // The hit is compared only after Tap has reported one, as || stops at the first true side.
    if (!Tap(cam, hit) || &hit.gameObject() != buttonPaused.get()) return;
    GetComponent<GameDialogs>()->Dia_Paused(true);
    // This flag alone holds CountDown; within this class only Start clears it, so whatever resumes
    // the game must clear it as well as restore the time scale.
    isGamePaused = true;
    Time::SetTimeScale(0);
}

// Runs only while at least 0, so it stops at the first negative value.
void TimeController::CountDown() {
    if (timeToCompleteLevel >= 0 && !isGamePaused) timeToCompleteLevel -= Time::deltaTime();
}

// The level's music turns to its tenser arrangement for the last seconds (the next scene load
// calms it again).
void TimeController::TenseMusicWhenTimeRunsLow() {
    if (timeToCompleteLevel < kTenseMusicSecondsLeft) Music::SetTension(true);
}

void TimeController::TimeUpOnce() {
    // The clock stays negative once it has run out, so without isTimeOver the dialog would be
    // opened again every frame.
    if (timeToCompleteLevel >= 0 || isTimeOver) return;
    maincamera->GetComponent<GameDialogs>()->Dia_TimesUp();
    isTimeOver = true;
    Time::SetTimeScale(0);
}

void TimeController::ShowTimeLeft() { timeTM->text = TimeText(); }

Sequence TimeController::Dai_Fail() {
    Debug::Log("it is called......");
    co_await Wait(1);
    // Stopping time has to follow the wait: Wait runs on scaled time and would not finish at a
    // scale of 0.
    Time::SetTimeScale(0);
    DialogsOnMainCamera()->Dia_TimesUp();
}

// Opens the same dialog as Dai_Fail but leaves the time scale alone.
Sequence TimeController::Delay(float t) {
    co_await Wait(t);
    DialogsOnMainCamera()->Dia_TimesUp();
}

Sequence TimeController::levelComplete() {
    co_await Wait(2);
    DialogsOnMainCamera()->Dia_Success();
}

void TimeController::reflect(Reflection<TimeController>& r) {
    r.field("timeTM", &TimeController::timeTM);
    r.field("eneCounter", &TimeController::eneCounter);
    r.field("timeToCompleteLevels", &TimeController::timeToCompleteLevels);
    r.field("timeToCompleteLevel", &TimeController::timeToCompleteLevel);
    r.field("buttonPaused", &TimeController::buttonPaused);
    r.field("cam", &TimeController::cam);
    r.field("maincamera", &TimeController::maincamera);
    r.sequence("Dai_Fail", &TimeController::Dai_Fail);
    r.sequence("Delay", &TimeController::Delay);
    r.sequence("levelComplete", &TimeController::levelComplete);
}
REGISTER_COMPONENT(TimeController)

}  // namespace game
