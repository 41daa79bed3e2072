#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "hero/CameraWallFade.h"
#include "support/Game.h"

using namespace engine;
using namespace game;

namespace {

// A camera behind a wall that stands between it and the hero, and a walking figure beside the wall.
struct WallScene {
    testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
    Simulation& sim = game.sim;
    Ref<GameObject> hero, wall, figure, camera;

    WallScene() {
        sim.AddScene(0, "Wall", [this](Scene& s) {
            hero = &s.CreateObject("hero");
            hero->AddComponent<BoxCollider>().size = {0.6f, 2.0f, 0.6f};
            hero->AddComponent<MeshRenderer>();
            wall = &s.CreateObject("wall");
            wall->transform().SetPosition({0, 1.5f, -3});
            wall->AddComponent<BoxCollider>().size = {6, 3, 0.3f};
            wall->AddComponent<MeshRenderer>();
            figure = &s.CreateObject("figure");
            figure->transform().SetPosition({0, 1, -1.5f});
            figure->AddComponent<CharacterController>();
            figure->AddComponent<MeshRenderer>();
            camera = &s.CreateObject("camera");
            camera->transform().SetPosition({0, 2, -8});
            camera->AddComponent<CameraWallFade>().target = &hero->transform();
        });
        sim.LoadScene(0);
    }
    float FadeOf(const Ref<GameObject>& o) { return o->GetComponent<MeshRenderer>()->fade; }
};

// The wall in the way fades to see-through within a moment and comes back once it is out of the
// way; the hero and the figure in between stay solid.
TEST(CameraWallFade, AWallInTheWayFadesAndComesBackOnceItIsNot) {
    WallScene scene;
    scene.sim.Step();
    const float first = scene.FadeOf(scene.wall);
    EXPECT_LT(first, 1.0f);
    EXPECT_GT(first, 0.25f) << "it fades, it does not vanish at once";
    scene.sim.Advance(0.5);
    EXPECT_FLOAT_EQ(scene.FadeOf(scene.wall), 0.25f);
    EXPECT_FLOAT_EQ(scene.FadeOf(scene.hero), 1.0f);
    EXPECT_FLOAT_EQ(scene.FadeOf(scene.figure), 1.0f);

    scene.wall->transform().SetPosition({20, 1.5f, -3});
    scene.sim.Advance(0.5);
    EXPECT_FLOAT_EQ(scene.FadeOf(scene.wall), 1.0f);
}

}  // namespace
