#pragma once
// The exit-dialog plugin as the menu scenes talk to it. A using component keeps the two handles
// under the names `exitClass` and `exitClassObject`; off Android they stay empty and nothing is
// called. "CreateExitDialog" may be called again by every menu that comes alive.
#include "engine/platform/NativeClass.h"

namespace game {

class ExitDialog {
public:
    // When the using component comes alive, on Android only: the class handle, its "instance",
    // then "CreateExitDialog".
    static void Create(engine::NativeClass& exitClass, engine::NativeObject& exitClassObject);
    // "ShowExitDialog" on the plugin object.
    static void Show(const engine::NativeObject& exitClassObject);
    // Each frame: shows the dialog when the back key was released on Android.
    static void ShowOnBackKey(const engine::NativeObject& exitClassObject);
    // The back key (Backspace, or the keyboard's Escape) was released this frame, on Android.
    static bool BackKeyReleased();
};

}  // namespace game
