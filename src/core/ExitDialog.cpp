/*
 * Wraps the Android exit-dialog plugin: Create fills a menu's two handles once, then
 * ShowOnBackKey, called every frame, hands the object on to Show.
 */
#include "core/ExitDialog.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/platform/ExitDialogPlugin.h"

namespace game {

using namespace engine;

void ExitDialog::Create(NativeClass& exitClass, NativeObject& exitClassObject) {
    // Off Android both handles stay as they were; BackKeyReleased is false there too, so
    // ShowOnBackKey makes no plugin call.
    if (!Application::isAndroid()) return;
    exitClass = NativeClass(ExitDialogPlugin::kClassName);
    exitClassObject = exitClass.CallStatic("instance");
    exitClassObject.Call("CreateExitDialog");
}

void ExitDialog::Show(const NativeObject& exitClassObject) { exitClassObject.Call("ShowExitDialog"); }

void ExitDialog::ShowOnBackKey(const NativeObject& exitClassObject) {
    if (BackKeyReleased()) Show(exitClassObject);
}

// On the menus the keyboard's Escape goes back as the phone's back key does.
bool ExitDialog::BackKeyReleased() {
    return (Input::GetKeyUp(KeyCode::Backspace) || Input::GetKeyUp(KeyCode::Escape)) && Application::isAndroid();
}

}  // namespace game
