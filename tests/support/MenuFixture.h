#pragma once
// Menu scenes built in code: a main camera looking at a plane of tappable sprites, the back key,
// and a recording system launcher, on the kit's game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Simulation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/platform/SystemOpener.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalLayer.h"
#include "support/Game.h"

namespace menus_testing {

using namespace engine;

// The main camera: orthographic, ten units high, looking along +z at the plane z = 0.
inline GameObject& AddMainCamera(Scene& s) {
    GameObject& o = s.CreateObject("Main Camera");
    o.SetTag("MainCamera");
    o.transform().SetPosition({0, 0, -10});
    Camera& cam = o.AddComponent<Camera>();
    cam.orthographic = true;
    o.AddComponent<AudioSource>().playOnAwake = false;  // the menus' click sounds
    return o;
}

// A sprite with a box collider at (x, y) on the plane.
inline GameObject& AddSprite(Scene& s, std::string name, float x, float y, Transform* parent = nullptr) {
    GameObject& o = s.CreateObject(std::move(name), parent);
    o.transform().SetPosition({x, y, 0});
    o.AddComponent<BoxCollider>().size = {0.8f, 0.8f, 0.2f};
    o.AddComponent<SpriteRenderer>();
    return o;
}

// A level button: a sprite with a UI button (not interactable) and image, its lock as first child.
inline GameObject& AddLevelButton(Scene& s, std::string name, float x, float y) {
    GameObject& o = AddSprite(s, std::move(name), x, y);
    o.AddComponent<Button>().interactable = false;
    o.AddComponent<Image>();
    s.CreateObject("lock", &o.transform());
    return o;
}

// Menu scenes built in code on the kit's game (Game.h), which taps, finds and steps; this adds
// the menus' own pieces: empty scenes to land on, the back key, the exit dialog and the launcher.
class MenuTest : public ::testing::Test, public testkit::Game {
protected:
    MenuTest() : Game(testkit::GameDesc{.shippedScenes = false}) {}
    void SetUp() override {
        SystemOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }

    // Adds scenes that hold nothing but a camera, to be loaded by the menus.
    void AddEmptyScenes(std::initializer_list<int> indices) {
        for (int i : indices) sim.AddScene(i, "scene" + std::to_string(i), [](Scene& s) { AddMainCamera(s); });
    }
    void AddEmptyScene(int index, std::string name) {
        sim.AddScene(index, std::move(name), [](Scene& s) { AddMainCamera(s); });
    }

    void TapNothing() { sim.Tap({2, 2}); }
    void ReleaseBack(bool press = true, bool release = true) {
        if (press) sim.KeyDown(KeyCode::Backspace);
        sim.Step();
        if (release) sim.KeyUp(KeyCode::Backspace);
        sim.Step();
    }
    bool ExitDialogShowing() { return ModalLayer::Find() && ModalLayer::Find()->anyShowing(); }

    std::vector<std::string> LoadRequests() {
        std::vector<std::string> out;
        for (auto& line : sim.log().lines())
            if (line.text.rfind("LoadScene(", 0) == 0) out.push_back(line.text);
        return out;
    }

    std::vector<std::vector<std::string>> launched;
};

}  // namespace menus_testing
