#include "levels/ItemBuilder.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game::levels {

namespace {

// The objects each item component shows and hides, by field; a field is set when its object exists.
struct ItemLinks {
    const char* component;
    std::vector<std::pair<const char*, const char*>> fields;
};
const std::vector<ItemLinks> kItemLinks = {
    {"Items", {{"rod", "Rod"}, {"redspotlight", "Red light"}, {"cashbox", "cash"}, {"key", "Key"},
               {"hammerbtn", "controllers/Btns/hammerbtn"}, {"hammeruse", "Player/hammer"}, {"rod2", "Rod 2"}, {"key2", "Key 2"}}},
    {"RodItem", {{"rod", "Rod"}, {"redspotlight", "Red light"}, {"cash", "cash"}, {"rod2", "Rod 2"}, {"msg", "hud/hint"}}},
    {"KeyItem", {{"key", "Key"}, {"redspotlight", "Red light"}, {"cash", "cash"}, {"key2", "Key 2"}}},
    {"HammerItem", {{"hammer", "Hammer"}, {"hammerbutton", "controllers/Btns/hammerbtn"}, {"redspotlight", "Red light"},
                    {"hammeruse", "Player/hammer"}, {"cellmate", "Enemy5"}}},
    {"CashItem", {{"cash", "cash"}, {"dummylock", "dummylock"}}},
};

// The hero's own children come with his template.
bool Exists(json& scene, const std::string& path) { return path.rfind("Player/", 0) == 0 || At(scene, path); }

}  // namespace

json PlacePickup(const Letter& l, std::size_t row, std::size_t col, LevelBuild& b) {
    const double h = l.shape == kCylinder ? 1.2 : 0.5;
    return Obj(b.Unique(l.name), b.grid.Position(static_cast<double>(row), static_cast<double>(col), 0),
               json::array({Comp("BoxCollider", {{"size", {0.8, 1.2, 0.8}}, {"center", {0, 0.6, 0}}})}),
               json::array({Look("look", {0, h / 2 + 0.05, 0}, l.shape == kCylinder ? json{0.18, h / 2, 0.18} : json{0.5, h, 0.5},
                                 l.shape, l.material.empty() ? "Yellow" : l.material)}));
}

// A lamp hangs under the ceiling; a note lies flat on the floor. A marker with a label is a room's or
// a gate's name, painted on the floor at its first tile on a light plate with a dark rim, to be read
// looking the way the hero first faces (north, unless the file turns him); its other tiles only mark
// the place and show nothing.
json PlaceMarker(const Letter& l, std::size_t row, std::size_t col, LevelBuild& b) {
    const std::string name = b.Unique(l.name);
    json o = Obj(name,
                 b.grid.Position(static_cast<double>(row), static_cast<double>(col), l.shape == kSphere ? b.level.wallHeight - 0.3 : 0.02));
    if (!l.label.empty()) {
        if (name != l.name) return o;
        constexpr double kLetterWidth = 0.36, kTextSize = 0.6;
        const double width = kLetterWidth * static_cast<double>(l.label.size()) + 0.5;
        o["children"] = json::array({Look("sign rim", {0, 0.0, 0}, {width + 0.16, 0.02, 1.06}, kBox, "Black"),
                                     Look("sign", {0, 0.02, 0}, {width, 0.02, 0.9}, kBox, "White")});
        json words = Obj("label", {0, 0.06, 0}, json::array({Text(l.label, kTextSize, kMiddleCenter, {0.12, 0.1, 0.08, 1})}));
        words["rotation"] = {90, 0, 0};
        o["children"].push_back(std::move(words));
        if (b.level.heroFacing != 0.0f) o["rotation"] = {0, b.level.heroFacing, 0};
        return o;
    }
    o["children"] = json::array({Look("look", {0, 0, 0}, l.shape == kQuad ? json{0.8, 0.02, 0.6} : json{0.5, 0.5, 0.5},
                                      l.shape == kQuad ? kBox : l.shape, l.material.empty() ? "White" : l.material)});
    return o;
}

// The item components on the "Main Camera"; the wave spawners the file leaves out spawn nothing.
void BuildRosterItems(LevelBuild& b) {
    json& camera = b.Need("Main Camera");
    const auto& items = b.level.rosterItems;
    for (const ItemLinks& item : kItemLinks) {
        if (std::find(items.begin(), items.end(), item.component) == items.end()) continue;
        json fields = json::object();
        for (auto& [field, path] : item.fields)
            if (Exists(b.scene, path)) fields[field] = Path(path);
        camera["components"].push_back(Comp(item.component, fields));
    }
    for (const char* type : {"EnemySpawner", "EnemySpawner2"})
        if (std::none_of(b.level.spawners.begin(), b.level.spawners.end(), [&](const Spawner& s) { return s.type == type; }))
            Component(camera, type)["fields"]["enemies"] = json::array();
}

// The alarm's objects, when the level holds them: the trigger, the blinking warning, its sound and
// the look-alikes the alarm takes away.
void LinkRosterAlarm(LevelBuild& b) {
    json* player = At(b.scene, "Player");
    if (!player) return;
    json& fields = Component(*player, "animationsControl")["fields"];
    for (const char* name : {"alarm", "warning", "warningsound", "Enemy1fake", "Enemy2fake", "Enemy3fake"})
        if (At(b.scene, name)) fields[name] = Path(name);
}

}  // namespace game::levels
