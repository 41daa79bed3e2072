/*
 * Adds the points of a head shot and replays a popup that rises and hides itself. Start has to run
 * before the first ScoreCalculateHeadShot, because each rise begins at the position it saves. When
 * the tween ends, it calls Disappear on this object.
 */
#include "level/ScoreCalculator.h"

#include "engine/animation/Tweens.h"

namespace game {

using namespace engine;

void ScoreCalculator::Start() { StartPosition = HeadShotScore->transform().localPosition(); }

// A new rise replaces one still running, so the popup starts over from StartPosition.
void ScoreCalculator::ScoreCalculateHeadShot() {
    Score += kHeadShotPoints;
    HeadShotScore->transform().SetLocalPosition(StartPosition);
    HeadShotScore->SetActive(true);
    // The callback is given by name, so the string must match the one registered in reflect.
    Tweens::MoveAxis(*HeadShotScore, Axis::Y, kRiseTo, kRiseSeconds,
                     {.ease = Ease::SineInOut, .local = true, .onComplete = "Disappear", .onCompleteTarget = &gameObject()});
}

void ScoreCalculator::Disappear() { HeadShotScore->SetActive(false); }

void ScoreCalculator::reflect(Reflection<ScoreCalculator>& r) {
    r.field("Score", &ScoreCalculator::Score);
    r.field("HeadShotScore", &ScoreCalculator::HeadShotScore);
    r.field("StartPosition", &ScoreCalculator::StartPosition);
    r.method("ScoreCalculateHeadShot", &ScoreCalculator::ScoreCalculateHeadShot);
    r.method("ScoreCalculate", &ScoreCalculator::ScoreCalculate);
    r.method("Disappear", &ScoreCalculator::Disappear);
}
REGISTER_COMPONENT(ScoreCalculator)

}  // namespace game
