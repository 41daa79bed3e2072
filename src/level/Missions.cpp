#include "level/Missions.h"

#include "engine/Input.h"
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
    if (isMissionTyping || mission1.empty()) return;
    bool tapped = false;
    for (const Pointer& p : Input::pointers()) tapped = tapped || (p.down && !p.consumed);
    if (tapped || Input::GetKeyDown(KeyCode::Space)) CompleteTyping();
}

void Missions::CompleteTyping() {
    StopAllSequences();
    const auto typed = static_cast<std::size_t>(l < 0 ? 0 : l);
    if (typed < mission1.size()) missionTextMesh->text += mission1.substr(typed);
    l = static_cast<int>(mission1.size());
    isMissionTyping = true;
}

REGISTER_COMPONENT(Missions)

}  // namespace game
