/*
 * Checks how a camera maps screen pixels to world rays, which camera is the main one, in what
 * order cameras draw and which layers they draw. Screen points start at the bottom left with y
 * pointing up, on a 1280 x 720 screen unless a test resizes it. Expected rays are worked out here
 * from the view angle, aspect ratio and view size, then compared within a tolerance. CameraScene
 * keeps the simulation and its camera together, because the camera lives in the loaded scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/Simulation.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Screen.h"
#include "support/Recorder.h"

using namespace engine;
using namespace testing_support;

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
    // The tolerance applies to the distance between the two points, not to each component.
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f) << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

struct CameraScene {
    // Declared before `cam`, so it is destroyed after the reference into its scene.
    Simulation sim;
    Ref<Camera> cam;
    explicit CameraScene(std::function<void(Camera&)> setUp) {
        LoadOneScene(sim, [&](Scene& s) {
            Camera& c = s.CreateObject("Cam").AddComponent<Camera>();
            setUp(c);
            cam = &c;
        });
    }
};

TEST(Camera, PerspectiveRaysLeaveTheNearPlaneThroughTheScreenPoint) {
    // tan(30°) is about 0.577, so one unit ahead the view reaches 0.577 up and 0.577 * 1.778 =
    // 1.026 sideways.
    const float t = std::tan(glm::radians(30.0f));  // half of the 60 degree view
    const float aspect = 1280.0f / 720.0f;
    struct Case {
        glm::vec2 screen;
        glm::vec3 direction;  // before normalising, for a camera looking along +z
    } cases[] = {
        {{640, 360}, {0, 0, 1}},
        {{640, 720}, {0, t, 1}},            // top edge
        {{0, 360}, {-t * aspect, 0, 1}},    // left edge
        {{1280, 0}, {t * aspect, -t, 1}},   // bottom-right corner
    };
    CameraScene scene([](Camera& c) { c.transform().SetPosition({1, 2, 3}); });
    for (const Case& c : cases) {
        Ray ray = scene.cam->ScreenPointToRay(c.screen);
        ExpectNear(ray.direction, glm::normalize(c.direction), "direction");
        // The unnormalised direction has z = 1, so 0.3 times it ends exactly 0.3 ahead of the
        // camera, on the near plane, for edge points as well. The normalised direction would stop
        // short of the plane there.
        ExpectNear(ray.origin, glm::vec3(1, 2, 3) + c.direction * 0.3f, "origin on the near plane");
        // Going back from a point 50 units along the ray must give the same pixel; the wider
        // tolerance is in pixels.
        glm::vec3 back = scene.cam->WorldToScreenPoint(ray.GetPoint(50.0f));
        EXPECT_NEAR(back.x, c.screen.x, 0.05f);
        EXPECT_NEAR(back.y, c.screen.y, 0.05f);
    }
    // Turned to face +x, the centre ray turns with it.
    scene.cam->transform().SetEulerAngles({0, 90, 0});
    ExpectNear(scene.cam->ScreenPointToRay(glm::vec2(640, 360)).direction, {1, 0, 0}, "turned camera");
}

TEST(Camera, OrthographicRaysAreParallelAndSpreadOverTheViewSize) {
    CameraScene scene([](Camera& c) {
        c.orthographic = true;
        c.orthographicSize = 5;
        c.nearClipPlane = 0.5f;
        c.transform().SetPosition({0, 10, 0});
        c.transform().SetEulerAngles({90, 0, 0});  // looking straight down, screen up is world +z
    });
    // orthographicSize is half the view height, so half the width is 5 * 1280 / 720, about 8.89.
    // The rays start at y = 10 - 0.5 = 9.5. Pixel row 180 is halfway from the centre to the bottom
    // edge, hence z = -2.5 in the last case.
    const float halfWidth = 5.0f * 1280.0f / 720.0f;
    struct Case {
        glm::vec2 screen;
        glm::vec3 origin;
    } cases[] = {
        {{640, 360}, {0, 9.5f, 0}},
        {{1280, 720}, {halfWidth, 9.5f, 5}},
        {{0, 180}, {-halfWidth, 9.5f, -2.5f}},
    };
    for (const Case& c : cases) {
        Ray ray = scene.cam->ScreenPointToRay(c.screen);
        ExpectNear(ray.direction, {0, -1, 0}, "direction");
        ExpectNear(ray.origin, c.origin, "origin");
    }
}

TEST(Camera, AViewportRectAndTheScreenSizeMoveTheCentreRay) {
    CameraScene scene([](Camera& c) { c.rect = {0.5f, 0.0f, 0.5f, 1.0f}; });  // right half
    ExpectNear(scene.cam->ScreenPointToRay(glm::vec2(960, 360)).direction, {0, 0, 1}, "centre of the right half");
    // The right half now covers pixels 400 to 800, so its centre moves from (960, 360) to (600,
    // 300).
    Screen::SetSize(800, 600);
    ExpectNear(scene.cam->ScreenPointToRay(glm::vec2(600, 300)).direction, {0, 0, 1}, "after a resize");
    Screen::SetSize(0, 600);  // refused
    EXPECT_EQ(Screen::width(), 800);
    EXPECT_TRUE(scene.sim.log().Contains("Screen size 0 x 600 refused"));
    // The size is set through static calls, so the default is restored for later tests.
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

TEST(Camera, MainIsTheEnabledTaggedCameraAndAllCamerasDrawInDepthOrder) {
    Simulation sim;
    Ref<Camera> off, tagged, low, high;
    LoadOneScene(sim, [&](Scene& s) {
        auto make = [&](const char* name, const char* tag, float depth) -> Camera& {
            GameObject& o = s.CreateObject(name);
            o.SetTag(tag);
            Camera& c = o.AddComponent<Camera>();
            c.depth = depth;
            return c;
        };
        off = &make("Off", "MainCamera", 0);
        // This camera has the right tag and is created first, so a lookup that ignored the enabled
        // state would return it.
        off->SetEnabled(false);
        // The creation order High, Main, Low differs from the depth order -1, 1, 5, so the sort is
        // really tested.
        high = &make("High", "Untagged", 5);
        tagged = &make("Main", "MainCamera", 1);
        low = &make("Low", "Untagged", -1);
    });
    EXPECT_EQ(Camera::main(), tagged);
    std::vector<Camera*> order = Camera::allCameras();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], low.get());
    EXPECT_EQ(order[1], tagged.get());
    EXPECT_EQ(order[2], high.get());
    // Here the object is switched off, not the component, and that also rules the camera out as
    // main.
    tagged->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(Camera, TheCullingMaskPicksLayersByName) {
    Simulation sim;
    Ref<Camera> cam;
    Ref<GameObject> ui, plain;
    LoadOneScene(sim, [&](Scene& s) {
        cam = &s.CreateObject("Cam").AddComponent<Camera>();
        ui = &s.CreateObject("Ui");
        ui->SetLayer(LayerMask::NameToLayer("UI"));
        plain = &s.CreateObject("Plain");
    });
    EXPECT_TRUE(cam->Draws(*ui));
    // The known names set bits 0 and 4, 1 + 16 = 17, and the unknown name adds no bit. UI is layer
    // 5, so its bit is clear and the object is no longer drawn.
    cam->cullingMask = static_cast<int>(LayerMask::GetMask({"Default", "Water", "NoSuchLayer"}));
    EXPECT_EQ(cam->cullingMask, 0b10001);
    EXPECT_TRUE(cam->Draws(*plain));
    EXPECT_FALSE(cam->Draws(*ui));
    LayerMask::SetLayerName(8, "Enemies");
    EXPECT_EQ(LayerMask::NameToLayer("Enemies"), 8);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    LayerMask::SetLayerName(32, "Nope");
    EXPECT_TRUE(sim.log().Contains("layer 32 is out of range"));
}

}  // namespace
