#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Tap.h"
#include "engine/Simulation.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerBlockers.h"
#include "engine/ui/ScreenRect.h"
#include "support/Recorder.h"
#include "support/Game.h"

using namespace engine;
using namespace testing_support;
using ::testing::ElementsAre;

namespace {

// Records the name of every object a tap hits, as a menu would compare it.
struct TapReader : Behaviour {
    Ref<Camera> cam;
    std::vector<std::string> hits;
    void Update() override {
        RaycastHit hit;
        if (game::Tap(cam, hit)) hits.push_back(hit.gameObject().name());
    }
};

struct TapScene {
    testkit::Game game{testkit::GameDesc{.shippedScenes = false}};
    Simulation& sim = game.sim;
    Ref<TapReader> reader;
    Ref<GameObject> box;
    // A camera 10 units behind a 2-unit box, looking at it; the box fills the screen's middle.
    TapScene() {
        LoadOneScene(sim, [&](Scene& s) {
            GameObject& camObject = s.CreateObject("Main Camera");
            camObject.SetTag("MainCamera");
            camObject.transform().SetPosition({0, 1, -10});
            Camera& cam = camObject.AddComponent<Camera>();
            box = &s.CreateObject("playButton");
            box->transform().SetPosition({0, 1, 0});
            box->AddComponent<BoxCollider>().size = {2, 2, 2};
            reader = &s.CreateObject("Menu").AddComponent<TapReader>();
            reader->cam = &cam;
        });
    }
};

TEST(Tap, ATapThroughTheCameraHitsTheColliderInViewOnceAndATapOnNothingDoesNothing) {
    TapScene scene;
    scene.sim.Tap({640, 360});
    EXPECT_THAT(scene.reader->hits, ElementsAre("playButton"));
    scene.sim.Tap({20, 20});  // beside the box: the ray hits nothing
    EXPECT_THAT(scene.reader->hits, ElementsAre("playButton"));
    scene.sim.PointerDown({640, 360});
    scene.sim.Step(5);        // one press held for five frames is one tap
    EXPECT_THAT(scene.reader->hits, ElementsAre("playButton", "playButton"));
    scene.box->SetActive(false);
    scene.sim.PointerUp({640, 360});
    scene.sim.Step();
    scene.sim.Tap({640, 360});  // the box is hidden
    EXPECT_EQ(scene.reader->hits.size(), 2u);
}

TEST(Tap, EngineUiThatTakesThePressSwallowsTheTap) {
    struct Case {
        const char* what;
        std::function<void(TapScene&)> setUp;
    } cases[] = {
        {"a pointer blocker shows", [](TapScene&) {
             static int dialog;
             PointerBlockers::Add(&dialog);
         }},
        {"a button lies over the collider",
         [](TapScene& s) {
             GameObject& o = s.sim.scene().CreateObject("Pause");
             o.AddComponent<ScreenRect>().size = {200, 200};  // at the centre of the screen
             o.AddComponent<Button>();
         }},
    };
    for (const Case& c : cases) {
        TapScene scene;
        c.setUp(scene);
        scene.sim.Tap({640, 360});
        EXPECT_TRUE(scene.reader->hits.empty()) << c.what;
        PointerBlockers::Clear();
    }
}

TEST(Tap, AnEmptyCameraEndsTheFrameWithOneLogLine) {
    TapScene scene;
    scene.reader->cam.reset();
    scene.sim.Tap({640, 360});
    EXPECT_TRUE(scene.reader->hits.empty());
    scene.sim.Step(3);
    EXPECT_EQ(scene.sim.log().Count("MissingReference in TapReader.Update"), 1u);  // the tap frame only
}

}  // namespace
