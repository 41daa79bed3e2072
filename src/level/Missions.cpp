#include "level/Missions.h"

#include "engine/Input.h"
#include "engine/ui/Focusable.h"
#include "level/MissionTexts.h"

namespace game {

using namespace engine;

void Missions::Start() {
    const std::string_view* text = FindMissionText(SceneManager::activeSceneIndex());
    if (!text) return;
    mission1 = std::string(*text);
    StartMissionMessage(letterInterval, mission1);
}

void Missions::Update() {
    if (!isMissionTyping && !mission1.empty() && CompletePressed()) CompleteTyping();
}

// After the typing sequences of the frame, so the buttons are stops from the next frame on.
void Missions::LateUpdate() { LetButtonsTakeFocus(isMissionTyping || mission1.empty()); }

bool Missions::CompletePressed() const {
    bool tapped = false;
    for (const Pointer& p : Input::pointers()) tapped = tapped || (p.down && !p.consumed);
    return tapped || Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::Return);
}

void Missions::CompleteTyping() {
    StopAllSequences();
    const auto typed = static_cast<std::size_t>(l < 0 ? 0 : l);
    if (typed < mission1.size()) missionTextMesh->text += mission1.substr(typed);
    l = static_cast<int>(mission1.size());
    isMissionTyping = true;
}

// A button gone from the scene is skipped: the focus is only a help.
void Missions::LetButtonsTakeFocus(bool take) {
    for (const Ref<GameObject>& button : buttons)
        if (button)
            if (auto focusable = button->GetComponent<Focusable>()) focusable->SetEnabled(take);
}

REGISTER_COMPONENT(Missions)

}  // namespace game
