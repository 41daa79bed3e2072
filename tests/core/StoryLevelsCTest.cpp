#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/BuildOrder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemySpawner2.h"
#include "hero/HeroController.h"
#include "level/GameDialogs.h"
#include "support/LevelFixture.h"
#include "level/TimeController.h"
#include "support/LevelBot.h"
#include "support/StoryLevel.h"
#include "support/Game.h"

using namespace engine;
using namespace game;
namespace bot = testing_support;

namespace {

// An object the scene's rules look for: by name, with its tag, shown or hidden at the start.
struct Needed {
    std::string name, tag;
    bool active;
};

// A hero reference the scene's rules act on, and the object it must name.
struct HeroRef {
    Ref<GameObject> HeroController::*field;
    std::string name;
};

struct StoryLevel {
    int scene;
    std::vector<Needed> objects;
    std::vector<HeroRef> heroRefs;
    int killsNeeded;  // kills the level's rules ask for before it can be won
};

const std::vector<StoryLevel> kLevels = {
    {19,
     {{"Inmate", "Enemy", true}, {"Breakable wall", "Wall", true}, {"Main gate", "MDoor2", true},
      {"Key", "Key", true}, {"Hammer", "Hammer", false}, {"Gate gunmen", "", false}},
     {{&HeroController::hammer, "Hammer"}, {&HeroController::rod, "Gate gunmen"}, {&HeroController::wallbreak, "Breakable wall"}},
     15},
    {20, {{"Main gate", "", true}}, {}, 15},
    {21,
     {{"Main gate", "MDoor3", true}, {"Lock door", "", true}, {"Key", "Key", true}, {"Rod", "Rod", false},
      {"Notes", "", false}},
     {{&HeroController::loc, "Lock door"}, {&HeroController::rod, "Rod"}, {&HeroController::notes, "Notes"}},
     20},
    {22,
     {{"DP", "", true}, {"Climbing wall", "", true}, {"Rod", "Rod", false}, {"Main door", "", false}},
     {{&HeroController::newmaindoor, "Main door"}, {&HeroController::rod, "Rod"}},
     10},
};

const GameObject* FindAny(const Scene& scene, const std::string& name) {
    for (auto& object : scene.objects())
        if (object->name() == name) return object.get();
    return nullptr;
}

int Foes() {
    return static_cast<int>(GameObject::FindGameObjectsWithTag("Enemy").size() +
                            GameObject::FindGameObjectsWithTag("PoliceMan").size());
}

class StoryLevelsCTest : public testing::TestWithParam<StoryLevel> {};

// Each level loads through the build order, starts on "play" with the hero shown and the countdown at
// the scene's limit, and holds the objects, references and foes its rules need.
TEST_P(StoryLevelsCTest, StartsOnPlayWithWhatItsRulesNeed) {
    const StoryLevel& level = GetParam();
    testkit::Game game;
    Simulation& sim = game.sim;
    ASSERT_TRUE(testing_support::StartStoryLevel(game, level.scene)) << "no mission dialog";

    Ref<GameObject> hero = GameObject::Find("Player");
    ASSERT_TRUE(hero) << "the hero did not show on \"play\"";
    auto timer = GameObject::FindWithTag("MainCamera")->GetComponent<TimeController>();
    ASSERT_TRUE(timer->enabled());
    const float limit = static_cast<float>(testing_support::SecondsToPlay(level.scene));
    EXPECT_LE(timer->timeToCompleteLevel, limit);
    EXPECT_GT(timer->timeToCompleteLevel, limit - 2);

    for (const Needed& n : level.objects) {
        const GameObject* o = FindAny(sim.scene(), n.name);
        ASSERT_TRUE(o) << "no \"" << n.name << "\"";
        EXPECT_EQ(o->tag(), n.tag.empty() ? "Untagged" : n.tag) << n.name;
        EXPECT_EQ(o->activeSelf(), n.active) << n.name;
    }
    auto controller = hero->GetComponent<HeroController>();
    for (const HeroRef& r : level.heroRefs) {
        const Ref<GameObject>& ref = (*controller).*r.field;
        ASSERT_TRUE(ref) << "the hero has no reference to \"" << r.name << "\"";
        EXPECT_EQ(ref->name(), r.name);
    }

    // Enough foes: those standing in the level and those the switched-on spawners still bring, each
    // with somewhere to appear.
    int foes = Foes();
    auto camera = GameObject::FindWithTag("MainCamera");
    for (auto* spawner : std::vector<WaveSpawner*>{camera->GetComponent<EnemySpawner>().get(),
                                                   camera->GetComponent<EnemySpawner2>().get()})
        if (spawner->enabled()) {
            EXPECT_FALSE(spawner->spawnObjects.empty());
            foes += spawner->eneCount;
        }
    EXPECT_GE(foes, level.killsNeeded);
}

INSTANTIATE_TEST_SUITE_P(Scenes, StoryLevelsCTest, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<StoryLevel>& info) { return "Scene" + std::to_string(info.param.scene); });

// The last level's finale: the hero walks into the climbing point at the foot of the wall, the
// climbing figure takes his place, jumps over, and the success dialog follows.
TEST(StoryLevelsCTest, TheClimbingPointWinsTheLastLevel) {
    testkit::Game game;
    Simulation& sim = game.sim;
    ASSERT_TRUE(testing_support::StartStoryLevel(game, 22));

    Ref<GameObject> hero = GameObject::Find("Player"), point = GameObject::Find("DP");
    ASSERT_TRUE(hero && point);
    hero->transform().SetPosition(point->transform().position() - glm::vec3(0, -0.05f, 1.5f));
    hero->transform().SetRotation(glm::quat(1, 0, 0, 0));
    Joystick::SetStickSource([] { return glm::vec2(0, 1); });
    auto dialogs = GameObject::FindWithTag("MainCamera")->GetComponent<GameDialogs>();
    const double start = Time::time();
    while (!dialogs->success->activeSelf() && Time::time() - start < 20) sim.Step();
    Joystick::SetStickSource({});
    EXPECT_TRUE(dialogs->success->activeSelf());
    EXPECT_FALSE(hero->activeSelf());
    EXPECT_FALSE(GameObject::Find("DP"));
    EXPECT_TRUE(GameObject::Find("Free man"));
}

}  // namespace
