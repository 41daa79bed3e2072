#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScreenRect.h"
#include "level/HudAnchor.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

// On a 4:3 screen (the orthographic view 16 wide instead of 21.3) the HUD's left and right groups
// keep their distance from their edges, the middle stays put, and the safe area pushes them in.
TEST(HudAnchor, SidesFollowTheirEdgesAndTheSafeAreaTheMiddleStays) {
    struct Case {
        Screen::Insets safe;
        float left, middle, right;
    } cases[] = {{{}, -9.0f + 8.0f / 3.0f, 0.0f, 9.0f - 8.0f / 3.0f},
                 {{90, 30, 0, 0}, -9.0f + 8.0f / 3.0f + 1.5f, 0.0f, 9.0f - 8.0f / 3.0f - 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.safe.left);
        Screen::SetSize(960, 720);
        Screen::SetSafeArea(c.safe);
        testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
        Simulation& sim = game.sim;
        Ref<GameObject> left, middle, right;
        sim.AddScene(0, "Hud", [&](Scene& s) {
            GameObject& eye = s.CreateObject("camera");
            Camera& camera = eye.AddComponent<Camera>();
            camera.orthographic = true;
            camera.orthographicSize = 6;
            GameObject& hud = s.CreateObject("hud");
            hud.AddComponent<HudAnchor>().camera = &camera;
            for (auto [object, x] : {std::pair{&left, -9.0f}, {&middle, 1.0f}, {&right, 9.0f}}) {
                *object = &s.CreateObject("part");
                (*object)->transform().SetParent(&hud.transform());
                (*object)->transform().SetLocalPosition({x, 6.8f, 0});
            }
        });
        sim.LoadScene(0);
        sim.Step(2);
        EXPECT_NEAR(left->transform().localPosition().x, c.left, 1e-4f);
        EXPECT_NEAR(middle->transform().localPosition().x, 1.0f, 1e-4f);
        EXPECT_NEAR(right->transform().localPosition().x, c.right, 1e-4f);
        EXPECT_FLOAT_EQ(left->transform().localPosition().y, 6.8f) << "no banner, no step down";
    }
    Screen::SetSafeArea({});
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A rect anchored to an edge keeps inside the safe area on that side; a centred one does not move.
TEST(HudAnchor, ScreenRectsAnchoredToAnEdgeKeepInsideTheSafeArea) {
    Screen::SetSafeArea({100, 40, 0, 20});
    ScreenRect left, centre;
    left.anchor = {0, 0};
    left.position = {50, 50};
    centre.anchor = {0.5f, 0.5f};
    EXPECT_EQ(left.centerPixels(), glm::vec2(150, 70));
    EXPECT_EQ(centre.centerPixels(), glm::vec2(640 + 30, 360 + 10)) << "half of each side's inset";
    Screen::SetSafeArea({});
}

}  // namespace
