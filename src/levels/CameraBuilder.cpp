#include "levels/CameraBuilder.h"

namespace game::levels {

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
    Component(follow, "SmoothFollow")["fields"].update({{"distance", b.level.cameraDistance}, {"height", b.level.cameraHeight}});
}

}  // namespace game::levels
