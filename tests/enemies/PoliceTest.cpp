// The police car's sensor, the second cellmate policeman and the marker that follows an enemy.
#include <gtest/gtest.h>

#include "enemies/charterscript2.h"
#include "enemies/policeCarDetector.h"
#include "HazardYard.h"

namespace {

using namespace engine;
using namespace game;
using hazard_testing::HazardYard;

// A car walking a straight road along +z with its sensor on a child at its nose, and a police
// object standing on the road (carrying a walker of its own when `policeWalks`).
struct PoliceRoad : HazardYard {
    Ref<GameObject> car, police;

    explicit PoliceRoad(bool policeWalks, float policeAt = 8, const char* policeTag = "police") {
        // A static flag that could still be up from an earlier test, so it is lowered before the
        // car is built.
        charterscript2::lifeBarChecker = false;
        LoadBuilt(40, [&, policeWalks, policeAt, policeTag](Scene& s) {
            GameObject& road = s.CreateObject("Road");
            for (int i = 0; i < 2; ++i)
                s.CreateObject("Point" + std::to_string(i), &road.transform()).transform().SetPosition({0, 0, 40.0f * i});
            GameObject& c = s.CreateObject("Car");
            c.AddComponent<Animation>().controller = AssetLibrary::Get().Find<AnimationController>("walker");
            c.AddComponent<charterscript2>().pathsGiven = &road;
            GameObject& nose = s.CreateObject("Sensor", &c.transform());
            nose.transform().SetLocalPosition({0, 1, 0});
            nose.AddComponent<policeCarDetector>();
            car = &c;
            GameObject& p = s.CreateObject("Police");
            p.SetTag(policeTag);
            // At the sensor's height of 1, so a level ray meets the box. The box is 1 deep: police
            // at 8 have their near face at 7.5, and police at 11 have it at 10.5, just past the
            // ten units.
            p.transform().SetPosition({0, 1, policeAt});
            p.AddComponent<BoxCollider>().size = {2, 2, 1};
            // A second walker of the same type shows which one the sensor switches off, the car's
            // or the one on the object it met.
            if (policeWalks) p.AddComponent<charterscript2>().SetEnabled(true);
            police = &p;
        });
    }
    bool carWalks() { return car->GetComponent<charterscript2>()->enabled(); }
};

TEST(PoliceCarDetectorTest, PoliceAheadStopsTheCarsOwnWalkerForGood) {
    for (bool policeWalks : {false, true}) {
        SCOPED_TRACE(policeWalks ? "the police walk a path of their own" : "the police have no walker");
        PoliceRoad road(policeWalks);
        road.sim.Step();
        EXPECT_FALSE(road.carWalks());
        const glm::vec3 stopped = road.car->transform().position();
        road.StepSeconds(2);
        EXPECT_FALSE(road.carWalks());
        EXPECT_EQ(road.car->transform().position(), stopped);
        if (policeWalks) {
            EXPECT_TRUE(road.police->GetComponent<charterscript2>()->enabled());
        }
        // Matters most when the police carry no walker, since a lookup on them would then find
        // nothing.
        EXPECT_EQ(road.logged("MissingReference in policeCarDetector"), 0u);
    }
}

TEST(PoliceCarDetectorTest, PoliceBeyondTenUnitsOrUntaggedLetTheCarDriveOn) {
    struct Case {
        float policeAt;
        // The first row fails by distance alone and the others by tag alone; "Police" shows that
        // the capital letter makes it a different tag.
        const char* tag;
    } cases[] = {{11, "police"}, {8, "Police"}, {8, "Untagged"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        PoliceRoad road(false, c.policeAt, c.tag);
        EXPECT_TRUE(road.carWalks());
        EXPECT_EQ(road.car->transform().position().z, 0.0f);
        // Three frames are enough to see movement. A much longer run would bring the car at 11
        // within ten units of the police and stop it.
        road.sim.Step(3);
        EXPECT_GT(road.car->transform().position().z, 0.0f);
    }
}

}  // namespace
