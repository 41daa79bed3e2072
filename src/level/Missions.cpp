#include "level/Missions.h"

#include "level/MissionTexts.h"

namespace game {

using namespace engine;

void Missions::Start() {
    const std::string_view* text = FindMissionText(SceneManager::activeSceneIndex());
    if (!text) return;
    mission1 = std::string(*text);
    StartMissionMessage(0.1f, mission1);
}
REGISTER_COMPONENT(Missions)

}  // namespace game
