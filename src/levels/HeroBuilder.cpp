#include "levels/HeroBuilder.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/scene/SceneFile.h"
#include "levels/EnemyBuilder.h"
#include "levels/LevelErrors.h"

namespace game::levels {

namespace {

// The joystick hero's fight buttons: operation, label and the desktop's shortcut key.
struct FightButton {
    const char* operation;
    const char* label;
    const char* shortcut;
};
constexpr FightButton kFightButtons[] = {{"punchBtn", "Punch [J]", "J"}, {"punchBtn2", "Punch 2 [U]", "U"},
                                         {"kickBtn", "Kick [K]", "K"},   {"kickBtn2", "Kick 2 [I]", "I"},
                                         {"Rod", "Rod [L]", "L"},        {"WallBreak", "Hammer [H]", "H"},
                                         {"Key", "Key [E]", "E"}};

// The roster hero's buttons by their `heroattack` field; the tool buttons show when their tool is picked up.
struct RosterButton {
    const char* field;
    const char* label;
    const char* method;
    bool shown;
    const char* shortcut;  // the desktop's key
};
constexpr RosterButton kRosterButtons[] = {{"punchBtn", "Punch [J]", "punchButton", true, "J"},
                                           {"kickbtn", "Kick [K]", "kickButton", true, "K"},
                                           {"stickbtn", "Rod [L]", "stickButton", false, "L"},
                                           {"hammerbtn", "Hammer [H]", "HammerButton", false, "H"},
                                           {"keybtn", "Key [E]", "KeyButton", false, "E"}};

// The tools a hero may start with, by fight button: the tool object in the joystick hero's hand,
// the one under the roster hero's arm, and the roster hero's button.
const std::map<std::string, std::string> kJoystickToolsHeld = {{"Rod", "rodused"}, {"WallBreak", "hammerused"}, {"Key", "keyused"}};
const std::map<std::string, std::string> kRosterToolsHeld = {{"Rod", "stick"}, {"WallBreak", "hammer"}, {"Key", "Key"}};
const std::map<std::string, std::string> kRosterToolButtons = {{"Rod", "stickbtn"}, {"WallBreak", "hammerbtn"}, {"Key", "keybtn"}};

json Joystick() {
    return Obj("Move_Turn_Joystick", nullptr,
               json::array({Comp("ScreenRect", {{"anchor", {0, 0}}, {"position", {160, 160}}, {"size", {240, 240}}}),
                            Comp("Joystick", {{"controller", Path("Player")}})}));
}

json FightButtonObject(const std::string& name, float x, float y, bool red, const char* label, const char* method,
                       const char* shortcut) {
    return Obj(name, nullptr,
               json::array({Comp("ScreenRect", {{"anchor", {1, 0}}, {"position", {x, y}}, {"size", {100, 100}}}),
                            Comp("Image", {{"color", red ? json{0.75, 0.2, 0.15, 0.45} : json{0.2, 0.45, 0.75, 0.45}}}),
                            Text(label, 0.75, kMiddleCenter),
                            Comp("Button", {{"target", Path("Player")}, {"method", method}, {"shortcut", shortcut}})}));
}

// The hero's template placement written out in full, so that his children can be changed (a
// template placement cannot change children).
json HeroWrittenOut(json placement, const std::filesystem::path& assetFolder) {
    const std::filesystem::path file = assetFolder / "templates" / (placement["template"].get<std::string>() + ".json");
    json hero;
    try {
        hero = json::parse(engine::ReadTextFile(file));
    } catch (const std::exception& e) {
        throw LevelFileError(file.string() + ": the hero's template: " + e.what());
    }
    if (!hero.is_object()) throw LevelFileError(file.string() + ": the hero's template is not a scene object");
    RenamePaths(hero, hero.value("name", ""), placement["name"]);
    for (const char* key : {"name", "active", "position"}) hero[key] = placement[key];
    if (placement.contains("rotation")) hero["rotation"] = placement["rotation"];
    if (!hero["components"].is_array()) hero["components"] = json::array();
    for (json& mine : placement["components"]) {
        auto same = std::find_if(hero["components"].begin(), hero["components"].end(),
                                 [&](const json& c) { return c.is_object() && c.value("type", "") == mine["type"]; });
        if (same == hero["components"].end()) hero["components"].push_back(mine);
        else {
            json& fields = (*same)["fields"];
            if (!fields.is_object()) fields = json::object();
            fields.update(mine.value("fields", json::object()));
        }
    }
    return hero;
}

// A hero with tools in hand from the start: the tools under his arm switched on.
json HeroWithTools(const LevelBuild& b, json placement, const std::map<std::string, std::string>& inHand) {
    const std::filesystem::path file = b.assetFolder / "templates" / (placement["template"].get<std::string>() + ".json");
    json hero = HeroWrittenOut(std::move(placement), b.assetFolder);
    for (const std::string& tool : b.level.tools)
        if (json* held = FindChild(hero, inHand.at(tool))) (*held)["active"] = true;
        else throw LevelFileError(file.string() + ": the hero's template has no \"" + inHand.at(tool) + "\"");
    return hero;
}

// The intro's end switches the level camera to its second target, 1.63 behind and 1.44 above it.
// That target is an anchor on the hero, placed so that this view puts the camera where the file's
// [camera] says: `distance` behind the hero and `height` above him. The anchor turns with the hero.
constexpr float kIntroViewDistance = 1.63f, kIntroViewHeight = 1.44f;
constexpr const char* kCameraAnchor = "camera anchor";

// The parts of a figure the renderer draws; the stand-in keeps only these, and only their looks.
constexpr const char* kFigureParts[] = {"Body", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"};

json LooksOnly(json part) {
    json& components = part["components"];
    if (components.is_array())
        components.erase(std::remove_if(components.begin(), components.end(),
                                        [](const json& c) { return c.value("type", "") != "MeshRenderer"; }),
                         components.end());
    if (part.contains("children"))
        for (json& child : part["children"]) child = LooksOnly(std::move(child));
    return part;
}

float HeadingOf(const json& object) {
    const json rotation = object.value("rotation", json::array({0, 0, 0}));
    return rotation.is_array() && rotation.size() == 3 ? rotation[1].get<float>() : 0.0f;
}

// The way the hero faces at the start, and the level camera with him ([hero] facing).
void FaceTheHero(const LevelBuild& b, json& player) {
    if (b.level.heroFacing != 0.0f) player["rotation"] = {0, b.level.heroFacing, 0};
}

}  // namespace

json NoteHeroStart(const Letter&, std::size_t row, std::size_t col, LevelBuild& b) {
    b.heroAt = b.grid.Position(static_cast<double>(row), static_cast<double>(col), 0.05);
    return nullptr;
}

void BuildJoystickControls(LevelBuild& b) {
    json& btns = b.Need("controllers/Btns");
    btns["children"] = json::array();
    for (std::size_t i = 0; i < std::size(kFightButtons); ++i) {
        const auto& [operation, label, shortcut] = kFightButtons[i];
        const float x = -90.0f - 110.0f * static_cast<float>(i % 4), y = 90.0f + 110.0f * static_cast<float>(i / 4);
        json button = FightButtonObject(std::string("btn_") + operation, x, y, i < 4, label, operation, shortcut);
        // The tool buttons show when their tool is picked up, or from the start with a tool in hand.
        if (i >= 4 && std::find(b.level.tools.begin(), b.level.tools.end(), operation) == b.level.tools.end())
            button["active"] = false;
        btns["children"].push_back(std::move(button));
    }
    b.Need("controllers/joyStick")["children"] = json::array({Joystick()});
}

void BuildJoystickHero(LevelBuild& b) {
    json fields = {{"KilledEnemies", Path("hud/kills")},        {"btns", Path("controllers/Btns")},
                   {"pasuebtn", Path("controllers/pause")},     {"joysticks", Path("controllers/joyStick")},
                   {"map", Path("map")},                        {"arresteddialouge", Path("story/arrested")},
                   {"deathmessage", Path("story/death")}};
    for (auto& [field, name] : b.level.heroRefs)
        if (HasObject(b.objects(), name)) fields[field] = Path(name);
    json& player = b.Need("Player");
    player = {{"template", "JoystickHero"}, {"name", "Player"},  {"active", false},
              {"position", b.heroAt},       {"components", json::array({Comp("HeroController", fields)})}};
    FaceTheHero(b, player);
    if (!b.level.tools.empty()) player = HeroWithTools(b, std::move(player), kJoystickToolsHeld);
    // His radar shows the foes of both kinds around him, as the roster hero's does.
    if (player.contains("template")) player = HeroWrittenOut(std::move(player), b.assetFolder);
    for (const char* foes : {"Enemy", "PoliceMan"})
        AddChild(player, Obj(std::string("radar ") + foes, nullptr, json::array({Comp("Radar", {{"targetTag", foes}})})));

    json health = {{"theNewMaterial", "Spent"},
                   {"buttons", Path("controllers/Btns")},
                   {"joystick", Path("controllers/joyStick")},
                   {"pausebtn", Path("controllers/pause")}};
    for (int i = 1; i <= 7; ++i) health["life" + std::to_string(i)] = Path("controllers/health/life" + std::to_string(i));
    b.Need("Main Camera")["components"].push_back(Comp("herohealth", health));

    const json red = {1, 0.3, 0.2, 1};
    json story = Obj("story", {0, kUiHeight, 0}, json::array(),
                     json::array({Obj("arrested", {0, -2.5, 0}, json::array({Text("Arrested!", 0.6, kMiddleCenter, red)})),
                                  Obj("death", {0, -3.3, 0}, json::array({Text("You are dead", 0.6, kMiddleCenter, red)}))}));
    for (json& c : story["children"]) c["active"] = false;
    b.AddObject(std::move(story));
}

void BuildRosterControls(LevelBuild& b) {
    json& btns = b.Need("controllers/Btns");
    btns["children"] = json::array();
    float x = -90.0f;
    for (const RosterButton& rb : kRosterButtons) {
        json button = FightButtonObject(rb.field, x, 90, rb.shown, rb.label, rb.method, rb.shortcut);
        if (!rb.shown) button["active"] = false;
        btns["children"].push_back(std::move(button));
        x -= 110.0f;
    }
    b.Need("controllers/joyStick")["children"] = json::array({Joystick()});
}

void BuildRosterHero(LevelBuild& b) {
    json fields = {{"MainCamera", Path("Main Camera")}, {"cam4", Path("cam4")},
                   {"joystick2", Path("controllers/joyStick")}, {"target", Path("hud/kills")},
                   {"empty", Path("empty")}, {"spark", {{"template", "Sparks"}}},
                   {"sparkpos", Path("Player/raycube")}, {"wallbreak", Path("wallbreak")}};
    for (const RosterButton& rb : kRosterButtons) fields[rb.field] = Path(std::string("controllers/Btns/") + rb.field);
    json control = {{"MainCamera", Path("Main Camera")}, {"buttons", Path("controllers/Btns")}};
    for (auto& [slot, place] : b.rosterEnemies) {
        fields[RosterSlotName(slot)] = Path(RosterSlotName(slot));
        if (slot <= 8) control[RosterSlotName(slot)] = Path(RosterSlotName(slot));
    }
    b.Need("Player") = {{"template", "RosterHero"}, {"name", "Player"}, {"active", false}, {"position", b.heroAt},
                        {"components", json::array({Comp("heroattack", fields), Comp("animationsControl", control)})}};
    FaceTheHero(b, b.Need("Player"));
    json cam4 = Obj("cam4"), wallbreak = Obj("wallbreak", {0, 1, 0});
    cam4["active"] = wallbreak["active"] = false;
    b.AddObject(std::move(cam4));
    b.AddObject(std::move(wallbreak));
    b.AddObject(Obj("empty", {-1000, -1000, -1000}));  // what "nothing sensed" points at
    json hint = Obj("hint", {0, 4.2, 0}, json::array({Text("", 0.35, kMiddleCenter, {1, 0.9, 0.3, 1})}));
    hint["active"] = false;
    AddChild(b.Need("hud"), std::move(hint));
}

// The roster hero's tools in hand from the start ([hero] tools): the tool under his arm and its button.
void GiveRosterTools(LevelBuild& b) {
    if (b.level.tools.empty()) return;
    json& player = b.Need("Player");
    player = HeroWithTools(b, std::move(player), kRosterToolsHeld);
    for (const std::string& tool : b.level.tools) b.Need("controllers/Btns/" + kRosterToolButtons.at(tool))["active"] = true;
}

// The intro frames the hero as play will: the camera starts where the anchor's view puts it and
// follows the anchor from the first frame, so the first picture already shows him and the way ahead.
void AnchorCameraOnHero(LevelBuild& b) {
    json& player = b.Need("Player");
    if (player.contains("template")) player = HeroWrittenOut(std::move(player), b.assetFolder);
    const float distance = b.level.cameraDistance, height = b.level.cameraHeight;
    AddChild(player, Obj(kCameraAnchor, {0, height - kIntroViewHeight, kIntroViewDistance - distance}));

    json& camera = b.Need("Level camera");
    const json anchor = Path(std::string("Player/") + kCameraAnchor);
    Component(camera, "SmoothFollow")["fields"].update(
        {{"target", anchor}, {"target2", anchor}, {"distance", kIntroViewDistance}, {"height", kIntroViewHeight}});
    const float heading = HeadingOf(player), radians = heading * std::numbers::pi_v<float> / 180.0f;
    const json& at = b.heroAt;
    camera["position"] = {at[0].get<float>() - std::sin(radians) * distance, at[1].get<float>() + height,
                          at[2].get<float>() - std::cos(radians) * distance};
    camera["rotation"] = {0, heading, 0};
}

// The hero himself comes out only when the level is played; until the intro ends a figure of him,
// looks only, stands where he will, so the first picture shows who the player is.
void StandInForTheHero(LevelBuild& b) {
    const json& player = b.Need("Player");
    json standIn = Obj("hero stand-in", nullptr);
    standIn["rotation"] = {0, HeadingOf(player), 0};
    for (const json& c : player["components"])
        if (c.value("type", "") == "Animator" || c.value("type", "") == "Animation") standIn["components"].push_back(c);
    for (const json& part : player["children"])
        if (std::find(std::begin(kFigureParts), std::end(kFigureParts), part.value("name", "")) != std::end(kFigureParts))
            AddChild(standIn, LooksOnly(part));
    SetLayer(standIn, 0);  // the world's layer, under the card's UI
    // Under the intro's card, which the intro's end hides; placed in the world where the hero stands.
    const json& intro = b.Need("intro")["position"];
    json& card = b.Need("intro/fake");
    json at = b.heroAt;
    for (std::size_t axis = 0; axis < 3; ++axis)
        at[axis] = at[axis].get<float>() - intro[axis].get<float>() - card["position"][axis].get<float>();
    standIn["position"] = std::move(at);
    AddChild(card, std::move(standIn));
}

}  // namespace game::levels
