#pragma once
// Menu scenes built in code: a main camera looking at a plane of tappable sprites, taps on objects
// through that camera, the back key, and a recording system launcher and advert SDK.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/KavrelDemoScript.h"
#include "engine/ads/Adverts.h"
#include "engine/ads/TestAdProvider.h"
#include "engine/Simulation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/platform/SystemOpener.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalLayer.h"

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

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::KavrelDemoScript::bannerView.reset();
        game::KavrelDemoScript::interstitial.reset();
        adverts = &Adverts::Find()->UseProvider(std::make_unique<TestAdProvider>());
        SystemOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    void TearDown() override {
        SystemOpener::SetLauncher({});
        game::KavrelDemoScript::bannerView.reset();
        game::KavrelDemoScript::interstitial.reset();
    }

    // Adds scenes that hold nothing but a camera, to be loaded by the menus.
    void AddEmptyScenes(std::initializer_list<int> indices) {
        for (int i : indices) sim.AddScene(i, "scene" + std::to_string(i), [](Scene& s) { AddMainCamera(s); });
    }
    void AddEmptyScene(int index, std::string name) {
        sim.AddScene(index, std::move(name), [](Scene& s) { AddMainCamera(s); });
    }

    // Presses the pointer on `object` through the main camera (down, then up a frame later).
    void TapOn(const Ref<GameObject>& object) {
        glm::vec3 p = Camera::main()->WorldToScreenPoint(object->transform().position());
        sim.Tap({p.x, p.y});
    }
    void TapOn(std::string_view name) { TapOn(Ref<GameObject>(Object(name))); }
    void TapNothing() { sim.Tap({2, 2}); }

    void ReleaseBack(bool press = true, bool release = true) {
        if (press) sim.KeyDown(KeyCode::Backspace);
        sim.Step();
        if (release) sim.KeyUp(KeyCode::Backspace);
        sim.Step();
    }
    bool ExitDialogShowing() { return ModalLayer::Find() && ModalLayer::Find()->anyShowing(); }

    int ActiveScene() { return sim.scene().buildIndex(); }
    bool Active(std::string_view name) { return static_cast<bool>(GameObject::Find(name)); }
    // Whether the object (found among all, active or not) is active in the hierarchy.
    bool Shown(std::string_view name) {
        for (auto& o : sim.scene().objects())
            if (o->name() == name) return o->activeInHierarchy();
        ADD_FAILURE() << "no object " << name;
        return false;
    }
    GameObject* Object(std::string_view name) {
        for (auto& o : sim.scene().objects())
            if (o->name() == name) return o.get();
        return nullptr;
    }
    std::vector<std::string> LoadRequests() {
        std::vector<std::string> out;
        for (auto& line : sim.log().lines())
            if (line.text.rfind("LoadScene(", 0) == 0) out.push_back(line.text);
        return out;
    }

    Simulation sim;
    TestAdProvider* adverts = nullptr;
    std::vector<std::vector<std::string>> launched;
};

}  // namespace menus_testing
