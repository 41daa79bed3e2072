// The bonus yard as the game ships it: loaded through the build order and played through the keys
// a player uses (the joystick keys, Return, Space, E and the back key).
#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/BuildOrder.h"
#include "enemies/CharterScript.h"
#include "enemies/charterscript5.h"
#include "enemies/charterstopbike.h"
#include "enemies/cuberorate.h"
#include "enemies/gernatee.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "hero/carPicker.h"
#include "menus/excavatorselectionscript.h"
#include "support/HazardYard.h"

namespace {

using namespace engine;
using namespace game;
using hazard_testing::HazardYard;

struct BonusYard : HazardYard {
    explicit BonusYard(int machine = 1) {
        excavatorselectionscript::bus = machine;
        sim.LoadScene(scenes::kBonusYard);
    }
    GameObject& hero() { return Get("Hero"); }
    Transform& at(const std::string& name) { return Get(name).transform(); }
    void Hold(KeyCode key, double seconds) {
        sim.KeyDown(key);
        RunFor(seconds);
        sim.KeyUp(key);
        sim.Step();
    }
    // The hero stands beside the driving car, faces it and walks into it.
    void WalkIntoTheCar() {
        Transform& car = at("TrafficCar1");
        hero().transform().SetPosition(car.position() + glm::vec3(2.5f, 0, 0));
        hero().transform().SetEulerAngles({0, 270, 0});
        sim.KeyDown(KeyCode::W);
        for (int i = 0; i < 60 && carPicker::carTag == 0; ++i) sim.Step();
        sim.KeyUp(KeyCode::W);
        sim.Step();
    }
    std::size_t LinesOf(LogLevel level) {
        std::size_t n = 0;
        for (const auto& line : sim.log().lines())
            if (line.level == level) {
                ++n;
                ADD_FAILURE() << line.text;
            }
        return n;
    }
    std::string grenadesShown() { return Get("Grenades").GetComponent<TextMesh>()->text; }
};

TEST(BonusYardTest, LoadsThroughTheBuildOrderAndPlaysWithoutAnErrorOrWarning) {
    BonusYard yard;
    yard.RunFor(5);
    EXPECT_EQ(yard.LinesOf(LogLevel::Error), 0u);
    EXPECT_EQ(yard.LinesOf(LogLevel::Warning), 0u);
    EXPECT_EQ(yard.grenadesShown(), "10");
}

// The yard's scenery lives: the searchlight, the fans and the crate turn, the turrets keep the hero
// in their sights wherever he goes, the flag faces the middle of the yard.
TEST(BonusYardTest, TheSceneryTurnsAndTheTurretsFollowTheHero) {
    BonusYard yard;
    yard.hero().transform().SetPosition({5, 0, 10});
    std::map<std::string, glm::quat> before;
    for (const char* name : {"Searchlight", "Fan1", "Fan2", "Crate"}) before[name] = yard.at(name).rotation();
    yard.RunFor(1);
    for (const auto& [name, turn] : before) EXPECT_LT(std::abs(glm::dot(turn, yard.at(name).rotation())), 0.9999f) << name;
    for (const char* turret : {"Turret1", "Turret2"}) {
        const glm::vec3 to = glm::normalize(yard.hero().transform().position() - yard.at(turret).position());
        EXPECT_GT(glm::dot(yard.at(turret).forward(), to), 0.99f) << turret;
    }
    const glm::vec3 flag = yard.at("Flag").position();
    EXPECT_GT(glm::dot(yard.at("Flag").forward(), glm::normalize(-flag)), 0.99f);
}

TEST(BonusYardTest, TheHeroTakesTheCarDrivesItAndGetsOutBesideIt) {
    BonusYard yard;
    yard.RunFor(1);  // the car is on its way along the road
    yard.WalkIntoTheCar();
    ASSERT_EQ(carPicker::carTag, 1);
    GameObject& car = yard.Get("Car1");
    EXPECT_TRUE(car.activeSelf());
    EXPECT_FALSE(yard.hero().activeSelf());
    EXPECT_FALSE(yard.Get("TrafficCar1").activeSelf());
    EXPECT_TRUE(yard.Get("CarCam").activeSelf());
    EXPECT_FALSE(yard.Get("Main Camera").GetComponent<Camera>()->enabled());

    // The driving stick answers the same keys: forward, then a turn.
    const glm::vec3 start = car.transform().position();
    yard.Hold(KeyCode::W, 1.0);
    EXPECT_GT(glm::length(car.transform().position() - start), 8.0f);
    const glm::vec3 heading = car.transform().forward();
    yard.Hold(KeyCode::D, 0.5);
    EXPECT_LT(glm::dot(heading, car.transform().forward()), 0.95f);
    // The driving camera keeps behind the car.
    EXPECT_LT(glm::distance(yard.at("CarCam").position(), car.transform().position()), 15.0f);

    const glm::vec3 stood = car.transform().position();
    const glm::vec3 seat = yard.at("Seat").position();
    yard.Key(KeyCode::E);
    EXPECT_FALSE(car.activeSelf());
    EXPECT_TRUE(yard.hero().activeSelf());
    EXPECT_LT(glm::distance(yard.hero().transform().position(), seat), 0.5f);
    const glm::vec3 parked = yard.at("TrafficCar1").position();
    EXPECT_TRUE(yard.Get("TrafficCar1").activeSelf());
    EXPECT_NEAR(parked.x, stood.x, 1e-3f);
    EXPECT_NEAR(parked.z, stood.z, 1e-3f);
    EXPECT_TRUE(yard.Get("Main Camera").GetComponent<Camera>()->enabled());
    EXPECT_FALSE(yard.Get("CarCam").activeSelf());
    // On foot again the hero walks with the same keys, and the parked car stays put.
    const glm::vec3 onFoot = yard.hero().transform().position();
    yard.Hold(KeyCode::S, 0.5);
    EXPECT_GT(glm::distance(yard.hero().transform().position(), onFoot), 1.0f);
    EXPECT_EQ(yard.at("TrafficCar1").position(), parked);
}

// The launcher drops its grenade above the launch point of the machine the shop chose; a machine
// number the shop never gives costs a grenade and drops none.
TEST(BonusYardTest, SpaceDropsAGrenadeAboveTheChosenMachine) {
    for (int machine : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(machine);
        BonusYard yard(machine);
        yard.Key(KeyCode::Space);
        EXPECT_EQ(yard.grenadesShown(), "9");
        const int grenades = yard.CountNamed("YardGrenade");
        if (machine == 0) {
            EXPECT_EQ(grenades, 0);
            continue;
        }
        ASSERT_EQ(grenades, 1);
        const glm::vec3 pad = yard.at("Pad" + std::to_string(machine)).position();
        const glm::vec3 grenade = yard.Get<cuberorate>("Machines").clone->transform().position();
        EXPECT_NEAR(grenade.x, pad.x, 0.05f);
        EXPECT_NEAR(grenade.z, pad.z, 0.05f);
        EXPECT_GT(grenade.y, pad.y + 4.0f);  // just dropped from five above
        yard.RunFor(1.4);
        EXPECT_LT(yard.Get<cuberorate>("Machines").clone->transform().position().y, 1.0f);  // it fell
        yard.RunFor(0.3);
        EXPECT_EQ(yard.sounds().Count("blast"), 1u);
    }
}

TEST(BonusYardTest, TheMachineChosenInTheShopIsTheOneThatLaunches) {
    BonusYard yard;
    yard.sim.store().SetInt("myCash", 2000);
    yard.sim.LoadScene(scenes::kMachineShop);
    yard.sim.scene().FindObjectsOfType<excavatorselectionscript>().front()->exnumber = 3;
    yard.sim.Step();
    yard.sim.LoadScene(scenes::kBonusYard);
    yard.Key(KeyCode::Space);
    const glm::vec3 grenade = yard.Get<cuberorate>("Machines").clone->transform().position();
    EXPECT_NEAR(grenade.x, yard.at("Pad3").position().x, 0.05f);
}

// Zombies walk their paths to the barrier, attack it there, and die while a grenade is going off;
// the bike rides up to its stop meanwhile and stays there.
TEST(BonusYardTest, ZombiesWalkToTheBarrierAndDieOfAGrenade) {
    BonusYard yard;
    const float startZ = yard.at("Zombie0").position().z;
    yard.RunFor(1);
    EXPECT_LT(yard.at("Zombie0").position().z, startZ - 0.5f);
    EXPECT_LT(yard.at("Zombie1").position().z, startZ - 0.5f);
    yard.RunFor(10);
    for (const char* zombie : {"Zombie0", "Zombie1", "Zombie2", "Zombie3"}) {
        SCOPED_TRACE(zombie);
        EXPECT_NEAR(yard.at(zombie).position().z, yard.at("ZoombieStop").position().z + 3.0f, 0.5f);
        EXPECT_TRUE(yard.Get(zombie).GetComponent<Animation>()->IsPlaying("attack"));
    }
    EXPECT_FALSE(yard.Get("Bike").GetComponent<charterstopbike>()->enabled());
    EXPECT_NEAR(yard.at("Bike").position().z, yard.at("BikeStop").position().z - 3.0f, 0.5f);
    const glm::vec3 held = yard.at("Zombie0").position();
    yard.sim.Step(30);
    EXPECT_EQ(yard.at("Zombie0").position(), held);

    yard.Key(KeyCode::Space);
    yard.RunFor(3);
    for (const char* zombie : {"Zombie0", "Zombie1", "Zombie2", "Zombie3"}) EXPECT_FALSE(yard.Get(zombie).activeSelf()) << zombie;
    EXPECT_EQ(CharterScript::gernatecount, 2);
    EXPECT_EQ(charterscript5::gernatecount, 2);
}

TEST(BonusYardTest, ReturnShootsAndABulletTakesATargetAway) {
    BonusYard yard;
    const glm::vec3 target = yard.at("Target1").position();
    yard.hero().transform().SetPosition({target.x - 0.45f, 0, target.z - 10});
    yard.hero().transform().SetEulerAngles({0, 0, 0});
    yard.RunFor(0.6);  // the gun is loaded half a second after the yard opens
    yard.Key(KeyCode::Return);
    EXPECT_EQ(yard.CountNamed("YardBullet"), 1);
    yard.RunFor(1.5);
    EXPECT_EQ(yard.CountNamed("Target1"), 0);
    EXPECT_EQ(yard.CountNamed("Target0"), 1);
}

// The back key leaves for the hub, on foot and at the wheel.
TEST(BonusYardTest, TheBackKeyLeavesForTheHub) {
    for (bool driving : {false, true}) {
        SCOPED_TRACE(driving);
        BonusYard yard;
        if (driving) yard.WalkIntoTheCar();
        ASSERT_EQ(carPicker::carTag, driving ? 1 : 0);
        yard.Key(KeyCode::Escape);
        EXPECT_EQ(SceneManager::activeSceneIndex(), scenes::kHub);
        yard.sim.Step(10);
        EXPECT_EQ(SceneManager::activeSceneIndex(), scenes::kHub);
    }
}

}  // namespace
