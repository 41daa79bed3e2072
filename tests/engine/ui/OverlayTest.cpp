#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/Simulation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/GoalPointer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Radar.h"
#include "support/Recorder.h"
#include "UiFixture.h"

using namespace engine;
using namespace testing_support;

namespace {

TEST(Overlays, RadarAndMinimapPlaceOthersRelativeToTheHeroHeading) {
    Simulation sim;
    Ref<Radar> radar;
    Ref<Minimap> map;
    Ref<GameObject> hero;
    LoadOneScene(sim, [&](Scene& s) {
        hero = &s.CreateObject("Hero");
        hero->SetTag("Player");
        hero->transform().SetEulerAngles({0, 90, 0});  // facing world +x
        radar = &hero->AddComponent<Radar>();
        radar->range = 10;
        GameObject* last = nullptr;
        for (glm::vec3 at : {glm::vec3(2.5f, 0, 0), glm::vec3(0, 0, 6.4f), glm::vec3(50, 0, 0), glm::vec3(1, 0, 1)}) {
            last = &s.CreateObject("Enemy");
            last->SetTag("Enemy");
            last->transform().SetPosition(at);
        }
        last->AddComponent<BoxCollider>().SetEnabled(false);  // he lies beaten
        map = &s.CreateObject("Map").AddComponent<Minimap>();  // no target: follows "Player"
        map->range = 20;
    });
    sim.Step();
    ASSERT_EQ(radar->blips().size(), 2u);  // the far one is out of range, the beaten one shows none
    // A quarter of the range ahead shows half way out; 0.64 of it to the left, 0.8 of the way out.
    EXPECT_NEAR(glm::distance(radar->blips()[0], glm::vec2(0, 0.5f)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(radar->blips()[1], glm::vec2(-0.8f, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(map->MapPoint({10, 0, 0}), glm::vec2(0, 0.5f)), 0, 1e-5f);
    radar->SetEnabled(false);
    EXPECT_TRUE(radar->blips().empty());
}

// The camera looks along +z from behind the hero; the goal moves about and the pointer follows.
TEST(Overlays, TheGoalPointerStandsOverASeenGoalAndOnThePlayAreasEdgeTowardsOneOutOfSight) {
    Simulation sim;
    Ref<GoalPointer> pointer;
    Ref<GameObject> goal, hero;
    LoadOneScene(sim, [&](Scene& s) {
        GameObject& eye = s.CreateObject("Eye");
        eye.transform().SetPosition({0, 3, -10});
        GameObject& player = ui_testing::MakeUiObject(s, "Pointer", {0, 0}, {76, 64});
        player.AddComponent<Image>().SetEnabled(false);
        pointer = &player.AddComponent<GoalPointer>();
        pointer->camera = &eye.AddComponent<Camera>();
        hero = &s.CreateObject("Hero");
        hero->transform().SetPosition({0, 0, 0});  // his head reaches into the play area's bottom
        pointer->hero = &hero->transform();
        goal = &s.CreateObject("Goal");
        pointer->goal = &goal->transform();
    });
    auto centre = [&] { return pointer->GetComponent<ScreenRect>()->centerPixels(); };
    auto placeGoal = [&](glm::vec3 at) {
        goal->transform().SetPosition(at);
        sim.Step();
    };

    placeGoal({0, 0, 10});  // ahead: over it, pointing down
    ASSERT_TRUE(pointer->pointing());
    EXPECT_TRUE(pointer->GetComponent<Image>()->enabled());
    const glm::vec3 over = pointer->camera->WorldToScreenPoint({0, pointer->lift, 10});
    EXPECT_NEAR(centre().x, over.x, 1.0f);
    EXPECT_NEAR(centre().y, over.y + 32.0f, 1.0f);
    EXPECT_EQ(pointer->direction(), glm::vec2(0, -1));

    placeGoal({0, 6, 10});  // high up, over the play area: kept under it and clear of its foot, pointing up
    const glm::vec3 foot = pointer->camera->WorldToScreenPoint({0, 6, 10});
    EXPECT_LE(centre().y + 32.0f, foot.y - 23.0f) << "the pointer stands on the goal";
    EXPECT_GT(pointer->direction().y, 0.9f);

    placeGoal({200, 0, 10});  // far to the right: on the right edge of the play area, pointing right
    EXPECT_NEAR(centre().x, 1280 - pointer->margins.y - 38, 1.0f);
    EXPECT_GT(pointer->direction().x, 0.9f);

    // Behind the hero, the pointer points down from under him or beside him, never from over his head.
    const glm::vec3 head = pointer->camera->WorldToScreenPoint(hero->transform().position() + glm::vec3(0, 1.7f, 0));
    struct Behind {
        const char* where;
        glm::vec3 at;
    } behind[] = {{"behind the camera: at the screen's foot between the controls", {0, 0, -40}},
                  {"between the camera and the hero, under the play area", {0, 0, -6}}};
    for (const Behind& b : behind) {
        SCOPED_TRACE(b.where);
        placeGoal(b.at);
        EXPECT_LT(pointer->direction().y, -0.9f);
        const bool overHisHead = std::abs(centre().x - head.x) < 38.0f && centre().y - 32.0f > head.y;
        EXPECT_FALSE(overHisHead) << centre().x << ", " << centre().y;
    }
    placeGoal({0, 0, -40});
    EXPECT_NEAR(centre().y, pointer->clearFoot.z + 32, 1.0f);

    goal->SetActive(false);  // taken
    sim.Step();
    EXPECT_FALSE(pointer->pointing());
    EXPECT_FALSE(pointer->GetComponent<Image>()->enabled());
}

}  // namespace
