#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/Simulation.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/Radar.h"
#include "support/Recorder.h"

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
        for (glm::vec3 at : {glm::vec3(5, 0, 0), glm::vec3(0, 0, 5), glm::vec3(50, 0, 0)}) {
            GameObject& e = s.CreateObject("Enemy");
            e.SetTag("Enemy");
            e.transform().SetPosition(at);
        }
        map = &s.CreateObject("Map").AddComponent<Minimap>();  // no target: follows "Player"
        map->range = 20;
    });
    sim.Step();
    ASSERT_EQ(radar->blips().size(), 2u);  // the far one is out of range
    EXPECT_NEAR(glm::distance(radar->blips()[0], glm::vec2(0, 0.5f)), 0, 1e-5f);   // ahead
    EXPECT_NEAR(glm::distance(radar->blips()[1], glm::vec2(-0.5f, 0)), 0, 1e-5f);  // to the left
    EXPECT_NEAR(glm::distance(map->MapPoint({10, 0, 0}), glm::vec2(0, 0.5f)), 0, 1e-5f);
    radar->SetEnabled(false);
    EXPECT_TRUE(radar->blips().empty());
}

}  // namespace
