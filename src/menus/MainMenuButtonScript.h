#pragma once
// The main menu: starts the adverts, and turns taps on play, "more apps" and feedback into the
// level selection, the maker's store page and the feedback mail. The back key shows the exit dialog.
#include "engine/Component.h"
#include "engine/physics/Physics.h"
#include "engine/platform/NativeClass.h"
#include "engine/render/Camera.h"

namespace game {

class MainMenuButtonScript : public engine::Behaviour {
public:
    engine::RaycastHit hit;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> moreButton;
    engine::Ref<engine::GameObject> exitButton;
    engine::NativeClass exitClass;
    engine::NativeObject exitClassObject;
    engine::Ref<engine::Camera> cam;

    void Start() override;
    void Update() override;

    // Turns a pressed button white again after 0.2 s.
    engine::Sequence ButtonUp(engine::Ref<engine::GameObject> button);
    // Leaves for the level selection (two scenes on) 0.5 s after the tap.
    engine::Sequence LoadLevelSelection();

    static void reflect(engine::Reflection<MainMenuButtonScript>& r);

private:
    void Press(const engine::Ref<engine::GameObject>& button);
};

}  // namespace game
