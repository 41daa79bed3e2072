/*
 * Keeps two running totals, one for the level and one saved, and on Android drives a native exit
 * dialog that Start creates and Update shows on request.
 */
#include "enemies/BulletHit.h"

#include "engine/Input.h"
#include "engine/Time.h"

#include <string>

#include "core/SavedKeys.h"
#include "engine/Application.h"
#include "engine/platform/ExitDialogPlugin.h"

namespace game {

using namespace engine;

void BulletHit::Start() {
    if (!Application::isAndroid()) return;
    exitClass = NativeClass(ExitDialogPlugin::kClassName);
    exitClassObject = exitClass.CallStatic("instance");
    exitClassObject.Call("CreateExitDialog");
}

void BulletHit::Update() {
    // The platform test comes first because Start fills the object only on Android.
    if (Application::isAndroid() && Input::GetKeyUp(KeyCode::Backspace)) exitClassObject.Call("ShowExitDialog");
}

void BulletHit::ScoreIncrease(int a) {
    scoreUp += a;
    scoreCal->text = std::to_string(scoreUp);
    // Only the increment is added: with 40 saved and 10 shown, a call with 5 leaves 45 and 15.
    SavedProgress::Set(SavedKeys::Score, SavedProgress::Get(SavedKeys::Score) + a);
}

void BulletHit::reflect(Reflection<BulletHit>& r) {
    r.field("scoreCal", &BulletHit::scoreCal);
    r.field("scoreUp", &BulletHit::scoreUp);
    r.method("ScoreIncrease", &BulletHit::ScoreIncrease);
}
REGISTER_COMPONENT(BulletHit)

}  // namespace game
