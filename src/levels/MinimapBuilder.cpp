/*
 * Both functions edit scene JSON in place: the first changes an object already there, the second
 * adds one whose references are paths to other objects.
 */
#include "levels/MinimapBuilder.h"

namespace game::levels {

void BuildMinimap(LevelBuild& b) {
    json& map = b.Need("map/minimap");
    Component(map, "ScreenRect")["fields"].update({{"anchor", {0, 1}}, {"position", {95, -235}}, {"size", {160, 160}}});
    Component(map, "Image")["fields"]["color"] = {0, 0, 0, 0.6};
    // Each layer's bit is set but the UI's; update() keeps fields it does not name.
    Component(map, "Minimap")["fields"].update({{"range", 18.0}, {"cullingMask", ~(1 << kUiLayer)}});
}

void BuildGoalPointer(LevelBuild& b) {
    // LevelGoals points back here by this name, so both must change together.
    b.AddObject(Obj("goal pointer", nullptr,
                    json::array({Comp("ScreenRect", {{"anchor", {0, 0}}, {"size", {168, 96}}}),
                                 Comp("Image", {{"color", {0.05, 0.08, 0.1, 0.7}}}, false),
                                 Text("", 0.3, kMiddleCenter, {0.55, 1, 0.65, 1}),
                                 Comp("GoalPointer", {{"camera", Path("Level camera")}, {"hero", Path("Player")},
                                                      {"shownWith", Path("controllers/joyStick")}}),
                                 Comp("LevelGoals", {{"pointer", Path("goal pointer")}})})));
}

}  // namespace game::levels
