#include "levels/HudBuilder.h"

#include <map>

namespace game::levels {

namespace {

const std::map<std::string, std::string> kDialogTitles = {
    {"success", "Level Complete!"}, {"failed", "Level Failed"}, {"timesup", "Time's Up"}, {"gameover", "Game Over"},
    {"paused", "Paused"},           {"MD", "Mission"},          {"loading", "Loading..."}};

const std::map<std::string, std::string> kButtonLabels = {
    {"Button_next", "Next"}, {"Button_restart", "Restart"}, {"Button_main", "Menu"}, {"Button_resume", "Resume"},
    {"home", "Home"},        {"play", "Play"},              {"Button_pause", "Pause"},
    {"Button_back", "Back"}};

// The dialogs' keys: Escape leaves (from the pause dialog too: the second Escape; from the mission
// dialog back to the level selection), P resumes, and a fight key starts the level from its mission
// dialog (Return presses the focused button).
const std::map<std::string, std::string> kButtonKeys = {
    {"Button_main", "Escape"}, {"home", "Escape"}, {"Button_resume", "P"}, {"play", "J K"}, {"Button_back", "Escape"}};

void DressButtons(json& object) {
    if (!object.contains("children")) return;
    for (json& child : object["children"]) {
        const std::string name = child.value("name", "");
        auto label = kButtonLabels.find(name);
        if (label != kButtonLabels.end()) {
            Component(child, "BoxCollider")["fields"]["size"] = {1.3, 0.6, 0.2};
            if (name != "Button_pause") Component(child, "Focusable");
            if (auto keys = kButtonKeys.find(name); keys != kButtonKeys.end())
                Component(child, "KeyTap")["fields"]["key"] = keys->second;
            AddChild(child, Look("face", {0, 0, 0.05}, {1.3, 0.6, 0.1}, kBox, "Button"));
            AddChild(child, Obj("label", {0, 0, -0.1}, json::array({Text(label->second, 0.3, kMiddleCenter)})));
        }
        DressButtons(child);
    }
}

}  // namespace

void DressDialogs(LevelBuild& b) {
    for (json& dialog : b.Need("dialogs")["children"]) {
        const std::string name = dialog.value("name", "");
        if (name == "allBG") {
            AddChild(dialog, Look("shade", {0, 1, 2}, {24, 14, 1}, kQuad, "Backdrop"));
            continue;
        }
        if (auto title = kDialogTitles.find(name); title != kDialogTitles.end()) {
            AddChild(dialog, Look("panel", {0, 0.6, 1}, {9, 5.6, 1}, kQuad, "Panel"));
            AddChild(dialog, Obj("title", {0, 2.8, -0.1}, json::array({Text(title->second, 0.6, kMiddleCenter)})));
        }
        // The failure and time-up dialogs say why the level was lost, under their titles; the
        // level's red death message, where it shows, stands between as the headline.
        if (name == "failed" || name == "timesup") {
            AddChild(dialog, Obj("reason", {0, 1.3, -0.1}, json::array({Text("", 0.4, kMiddleCenter)})));
            if (!dialog.contains("components")) dialog["components"] = json::array();
            json fields = {{"reason", Path("dialogs/" + name + "/reason")}};
            if (name == "timesup") fields["timesUp"] = true;
            if (name == "failed" && !b.level.roster) fields["headline"] = Path("story/death");
            dialog["components"].push_back(Comp("FailureReason", fields));
        }
        // The pause dialog says what Escape does there, however it was opened (Escape, P, the
        // pause button): Escape taps its Home button.
        if (name == "paused")
            AddChild(dialog, Obj("keys", nullptr,
                                 json::array({Comp("ScreenRect", {{"position", {0, -105}}, {"size", {240, 30}}}),
                                              Comp("Image", {{"color", {0.1, 0.1, 0.12, 0.85}}}),
                                              Text("Esc: leave the level", 0.6, kMiddleCenter)})));
        // The mission dialog's way back to the level selection, in its lower left corner (below
        // "play", which keeps the focus first).
        if (name == "MD") AddChild(dialog, Obj("Button_back", {-3.0, -1.6, 0}));
        // The pause dialog opens the options screen over the paused level.
        if (name == "paused")
            AddChild(dialog, Obj("Button_options", nullptr,
                                 json::array({Comp("OptionsMenu"),
                                              Comp("Button", {{"target", Path("dialogs/paused/Button_options")}, {"method", "Open"}}),
                                              Comp("ScreenRect", {{"position", {0, -150}}, {"size", {200, 44}}}),
                                              Comp("Image", {{"color", {0.35, 0.38, 0.45, 1}}}),
                                              Text("Options", 0.75, kMiddleCenter)})));
        DressButtons(dialog);
    }
    if (json* text = At(b.scene, "dialogs/MD/missionText")) {
        (*text)["position"] = {-4.0, 1.9, -0.1};
        Component(*text, "TextMesh")["fields"].update({{"characterSize", 0.32}, {"anchor", kUpperLeft}});
    }
    if (json* play = At(b.scene, "dialogs/MD/play")) (*play)["position"] = {0, -1.2, 0};
}

void BuildHud(LevelBuild& b) {
    json& hud = b.Need("hud");
    const json yellow = {1, 0.9, 0.3, 1}, grey = {0.8, 0.8, 0.8, 1};
    auto place = [&](const std::string& name, json position, float size, int anchor, json color) {
        json& o = b.Need("hud/" + name);
        o["position"] = std::move(position);
        Component(o, "TextMesh")["fields"].update({{"characterSize", size}, {"anchor", anchor}, {"color", std::move(color)}});
    };
    // One slim row along the top edge, small text with a dark rim on faint panels, so the level shows through.
    constexpr double kRow = 6.92, kText = 0.42;
    place("time", {-9.05, kRow, 0}, kText, kUpperLeft, json::array({1, 1, 1, 1}));  // seconds left "/" the limit
    AddChild(hud, Obj("time label", {-10.25, kRow, 0}, json::array({Text("Time", kText, kUpperLeft, grey)})));
    place("enemies", {-10.2, 5.0, 0}, 0.3, kUpperLeft, grey);
    place("cash", {10.25, kRow, 0}, kText, kUpperRight, yellow);
    Component(hud, "PickupNote")["fields"]["tips"] = Path("hud");
    AddChild(hud, Obj("kills", {0.2, kRow, 0}, json::array({Text("0", kText, kUpperLeft)})));
    AddChild(hud, Obj("kills label", {-0.2, kRow, 0}, json::array({Text("Kills", kText, kUpperRight, grey)})));
    AddChild(hud, Obj("cash label", {8.0, kRow, 0}, json::array({Text("Cash", kText, kUpperRight, grey)})));

    json& health = b.Need("controllers/health");
    health["children"] = json::array();
    AddChild(health, Obj("health label", {-10.25, 5.98, 0}, json::array({Text("Health", 0.32, kMiddleLeft, json::array({1, 1, 1, 1}))})));
    for (int i = 1; i <= 7; ++i)
        AddChild(health, Look("life" + std::to_string(i), {-8.95 + 0.4 * i, 5.98, 0}, {0.3, 0.3, 1}, kQuad, "Life"));
    json& pause = b.Need("controllers/pause/Button_pause");
    pause["position"] = {9.4, 5.3, 0};
    Component(pause, "KeyTap")["fields"]["key"] = "P Escape";  // the desktop's pause keys tap it
    DressButtons(b.Need("controllers/pause"));
}

// A title card, then the mission dialog with the level's mission typed into it.
void BuildIntro(LevelBuild& b) {
    json intro = Obj("intro", {0, kUiHeight, 0},
                     json::array({Comp("AudioSource", {{"playOnAwake", false}}),
                                  Comp("LevelStart", {{"Md", Path("dialogs/MD")}, {"fake", Path("intro/fake")},
                                                      {"skipbtn", Path("intro/skip")}, {"levelStartTime", b.level.intro}}),
                                  Comp("Missions", {{"clip", "typing"}, {"missionTextMesh", Path("dialogs/MD/missionText")},
                                                    {"audioSource", Path("intro")},
                                                    {"buttons", json::array({Path("dialogs/MD/play"), Path("dialogs/MD/Button_back")})}})}),
                     json::array({Obj("fake", {0, 1, 0}, json::array({Text("Get ready", 1.0, kMiddleCenter, {1, 0.9, 0.3, 1})})),
                                  Obj("skip", {9, -4, 0})}));
    if (b.level.typing) Component(intro, "Missions")["fields"]["letterInterval"] = *b.level.typing;
    b.AddObject(std::move(intro));
}

void PutUiOnItsLayer(LevelBuild& b) {
    for (const char* root : {"hud", "dialogs", "controllers", "intro"}) SetLayer(b.Need(root), kUiLayer);
    if (!b.level.roster) SetLayer(b.Need("story"), kUiLayer);
}

}  // namespace game::levels
