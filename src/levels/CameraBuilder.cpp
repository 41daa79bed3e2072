#include "levels/CameraBuilder.h"

#include <algorithm>

namespace game::levels {

namespace {
// How the level camera swings round behind the hero: a hero turned at once (a blow, a strike that
// faces a foe) is followed in a smooth swing, never a jump, no faster than this many degrees a
// second, and the camera is behind him again within about half a second of his last turn, so
// that the forward key walks him up the screen.
constexpr double kCameraTurnSpeed = 280.0;
constexpr double kCameraTurnTime = 0.22;

// The level camera keeps in front of the walls: its clearance moves it after the follow has placed
// it and before the fade looks along its line to the hero, so it comes right after the follow.
void AddClearance(json& camera) {
    json& components = camera["components"];
    auto has = [&](const char* type) {
        return std::any_of(components.begin(), components.end(), [&](const json& c) { return c.value("type", "") == type; });
    };
    if (has("CameraClearance")) return;
    auto follow = std::find_if(components.begin(), components.end(), [](const json& c) { return c.value("type", "") == "SmoothFollow"; });
    components.insert(follow + 1, Comp("CameraClearance", {{"target", Path("Player")}}));
}
}  // namespace

void BuildCameras(LevelBuild& b) {
    for (const char* root : {"hud", "dialogs", "controllers"}) b.Need(root)["position"] = {0, kUiHeight, 0};
    json& main = b.Need("Main Camera");
    main["position"] = {0, kUiHeight + 1, -10};
    main["rotation"] = {0, 0, 0};
    main["layer"] = kUiLayer;
    Component(main, "Camera")["fields"].update({{"orthographic", true}, {"orthographicSize", 6.0}, {"depth", 1.0},
                                                {"clearDepthOnly", true}, {"cullingMask", 1 << kUiLayer}});
    json& follow = b.Need("Level camera");
    Component(follow, "Camera")["fields"].update({{"fieldOfView", 55.0}, {"depth", 0.0}, {"cullingMask", ~(1 << kUiLayer)},
                                                  {"backgroundColor", b.level.sky}});
    Component(follow, "SmoothFollow")["fields"].update({{"distance", b.level.cameraDistance}, {"height", b.level.cameraHeight},
                                                        {"pivot", Path("Player")}, {"maxTurnSpeed", kCameraTurnSpeed},
                                                        {"turnTime", kCameraTurnTime}});
    AddClearance(follow);
}

}  // namespace game::levels
