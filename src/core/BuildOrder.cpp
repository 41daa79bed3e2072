#include "core/BuildOrder.h"

namespace game {

using namespace engine;

namespace {
// Until the scene files exist, the main menu is an empty frame with its camera.
void BuildMainMenuPlaceholder(Scene& scene) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 1, -10});
}
}  // namespace

void RegisterBuildOrder(Engine& engine) {
    engine.AddScene({0, "MainMenu", &BuildMainMenuPlaceholder});
}

}  // namespace game
