#include "levels/MinimapBuilder.h"

namespace game::levels {

void BuildMinimap(LevelBuild& b) {
    json& map = b.Need("map/minimap");
    Component(map, "ScreenRect")["fields"].update({{"anchor", {0, 1}}, {"position", {95, -235}}, {"size", {160, 160}}});
    Component(map, "Image")["fields"]["color"] = {0, 0, 0, 0.6};
    Component(map, "Minimap")["fields"].update({{"range", 18.0}, {"cullingMask", ~(1 << kUiLayer)}});
}

}  // namespace game::levels
