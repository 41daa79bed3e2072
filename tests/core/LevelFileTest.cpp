#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "core/BuildOrder.h"
#include "core/LevelFile.h"
#include "engine/Simulation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"
#include "enemies/EnemyController.h"
#include "hero/HeroController.h"
#include "level/LevelFrame.h"

using namespace engine;
using namespace game;
using nlohmann::json;
using ::testing::HasSubstr;

namespace {

const std::filesystem::path kAssets = "assets";

// A small level: a cell with the hero and his cellmate, a door out, a guard, a hidden rod.
const char* kSmallLevel = R"(
[level]
intro = 1.0

[legend]
"c" = { kind = "enemy", name = "Cellmate", template = "Guard" }

[plan]
rows = '''
#######
#C.R.P#
###|###
#H.c.C#
#P..=.#
#######
'''
)";

const json* FindRoot(const json& scene, const std::string& name) {
    for (const json& o : scene["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

const json* FindComponent(const json& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const json& c : object["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

TEST(LevelFileTest, PlanLettersBecomeTheObjectsTheRulesLookFor) {
    const json scene = ExpandLevelText(kSmallLevel, "small.toml", kAssets);
    // Walls: the top and bottom rows are one run each.
    EXPECT_EQ(FindRoot(scene, "Wall")->at("scale")[0].get<float>(), 14.0f);

    const json& door = *FindRoot(scene, "Cell door");
    EXPECT_FALSE(FindComponent(door, "DoorRotate")->value("enabled", true));
    EXPECT_NE(FindComponent(door["children"][0], "NavMeshObstacle"), nullptr);

    const json& rod = *FindRoot(scene, "Rod");
    EXPECT_EQ(rod["tag"], "Rod");
    EXPECT_FALSE(rod["active"].get<bool>());
    const json& wall = *FindRoot(scene, "Breakable wall");
    EXPECT_EQ(wall["tag"], "Wall");
    EXPECT_EQ(wall["children"].size(), 3u);
    EXPECT_EQ(wall["rotation"], json({0, 90, 0}));  // across the way, between the room and the wall below

    const json& cellmate = *FindRoot(scene, "Cellmate");
    EXPECT_EQ(cellmate["template"], "JoystickEnemy");
    EXPECT_EQ(cellmate["tag"], "Enemy");
    EXPECT_FALSE(FindComponent(cellmate, "EnemyController")->value("enabled", true));

    // The plan's spawn points replace the frame's, with the tags the spawners gather.
    const json& cells = FindRoot(scene, "CellMate points")->at("children");
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]["tag"], "CellMate");
    EXPECT_EQ(cells[1]["name"], "cell (1)");
    EXPECT_EQ(FindRoot(scene, "PolicePos points")->at("children").size(), 2u);

    // The hero takes the frame's "Player" place, his references set to what the plan holds.
    const json& hero = *FindRoot(scene, "Player");
    EXPECT_EQ(hero["template"], "JoystickHero");
    const json& refs = FindComponent(hero, "HeroController")->at("fields");
    EXPECT_EQ(refs["door"]["path"], "Cell door");
    EXPECT_EQ(refs["rod"]["path"], "Rod");
    EXPECT_EQ(refs["wallbreak"]["path"], "Breakable wall");
    EXPECT_FALSE(refs.contains("hammer"));  // no hammer in this plan
}

// A hero with a tool in hand: his template written out, the tool and its button on from the start,
// his own references pointing at his own children.
TEST(LevelFileTest, AHeroMayStartWithToolsInHand) {
    const std::string text = std::string("[hero]\ntools = [\"WallBreak\"]\n") + kSmallLevel;
    const json scene = ExpandLevelText(text, "tools.toml", kAssets);
    const json& hero = *FindRoot(scene, "Player");
    EXPECT_FALSE(hero.contains("template"));
    EXPECT_FALSE(hero["active"].get<bool>());
    const json& fields = FindComponent(hero, "HeroController")->at("fields");
    EXPECT_EQ(fields["hammerused"]["path"], "Player/RightArm/hammerused");
    EXPECT_EQ(fields["wallbreak"]["path"], "Breakable wall");
    const json& arm = *std::find_if(hero["children"].begin(), hero["children"].end(),
                                    [](const json& c) { return c["name"] == "RightArm"; });
    for (const json& tool : arm["children"]) EXPECT_EQ(tool.value("active", true), tool["name"] == "hammerused");
    for (const json& button : FindRoot(scene, "controllers")->at("children")) {
        if (button["name"] != "Btns") continue;
        for (const json& b : button["children"])
            EXPECT_EQ(b.value("active", true), b["name"] != "btn_Rod" && b["name"] != "btn_Key") << b["name"];
    }
}

TEST(LevelFileTest, BadLevelFilesNameTheLineAndTheFault) {
    const std::string plan = "\n[plan]\nrows = '''\n###\n#H#\n###\n'''\n";
    struct Case {
        std::string text, error;
    } cases[] = {
        {"[level]\ntile = 'big'\n" + plan, "bad.toml:2: \"tile\" must be a number"},
        {"[level]\ntile = 0.1\n" + plan, "bad.toml:2: \"tile\" must be from 0.5 to 10"},
        {"[level]\ncolour = 1\n" + plan, "bad.toml:2: unknown key \"colour\" in [level]"},
        {"[level\n" + plan, "bad.toml:1: "},
        {"[legend]\n\"x\" = { kind = \"lava\" }\n" + plan, "bad.toml:2: unknown kind \"lava\""},
        {"[legend]\n\"xy\" = { kind = \"wall\" }\n" + plan, "bad.toml:2: a legend key is one printable character"},
        {"[spawners.Spawner7]\neneCount = 1\n" + plan, "bad.toml:1: unknown spawner \"Spawner7\""},
        {"[spawners.EnemySpawner]\nenemies = [\"Ninja\"]\n" + plan, "bad.toml:2: \"enemies\" names a template"},
        {"[hero]\nsword = \"Sword\"\n" + plan, "bad.toml:2: unknown hero reference \"sword\""},
        {"[hero]\ntools = [\"Sword\"]\n" + plan, "bad.toml:2: \"tools\" names Rod, WallBreak or Key"},
        {"[legend]\n\"=\" = { thickness = 0 }\n" + plan, "bad.toml:2: \"thickness\" must be from 0.05 to 10"},
        {"\n[plan]\nrows = '''\n###\n#H?\n###\n'''\n", "bad.toml:5: plan column 3: letter '?' is not in the legend"},
        {"\n[plan]\nrows = '''\n#H#\n#H#\n'''\n", "bad.toml:4: the plan needs exactly one hero start"},
        {"[level]\nintro = 1\n", "[plan] with the floor plan's \"rows\" is missing"},
        {"[plan]\nrows = 3\n", "bad.toml:2: [plan] needs \"rows\""},
        {"[level]\nframe = \"scenes/Nowhere.json\"\n" + plan, "Nowhere.json"},
        {"[legend]\n\"=\" = { hinged = true }\n" + plan, "bad.toml:2: legend \"=\": only a door with a tag may be \"hinged\""},
        {"[level]\nsetup = \"roster\"\n[roster]\nitems = [\"Coins\"]\n" + plan, "bad.toml:4: \"items\" is a list of Items, RodItem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ExpandLevelText(c.text, "bad.toml", kAssets);
            ADD_FAILURE() << "no error";
        } catch (const LevelFileError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.error));
        }
    }
}

// A roster level with a hinged lock between two rooms, and only the item components it names.
const char* kLockLevel = R"(
[level]
setup = "roster"
tile = 2.5

[roster]
items = ["KeyItem", "CashItem"]

[legend]
"O" = { hinged = true }

[plan]
rows = '''
#######
#..H..#
#.....#
###O###
#.....#
#.....#
#######
'''
)";

// The same lock in a wall that runs north to south, between a west and an east room.
const char* kEastLockLevel = R"(
[level]
setup = "roster"
tile = 2.5

[legend]
"O" = { hinged = true }

[plan]
rows = '''
#######
#H.#..#
#..O..#
#..#..#
#######
'''
)";

TEST(LevelFileTest, TheCameraCarriesTheItemComponentsTheRosterNames) {
    const json scene = ExpandLevelText(kLockLevel, "lock.toml", kAssets);
    for (const char* item : {"Items", "RodItem", "KeyItem", "HammerItem", "CashItem"})
        EXPECT_EQ(FindComponent(*FindRoot(scene, "Main Camera"), item) != nullptr,
                  std::string(item) == "KeyItem" || std::string(item) == "CashItem")
            << item;
}

// A hinged lock stands at its hinge on one edge of the doorway: shut, it leaves no way through; the
// key's turn of 50 degrees about the hinge swings it away from the near room and opens a way that a
// walker finds.
TEST(LevelFileTest, AHingedLockOpensTheWayWhenTheKeyTurnsIt) {
    struct Case {
        const char* text;
        glm::vec3 from, to;
        glm::vec3 hinge;  // the doorway's east edge, or its south edge in a wall along z
    } cases[] = {
        {kLockLevel, {0, 0, -5}, {0, 0, 5}, {1.25f, 1.5f, 0}},
        {kEastLockLevel, {-5, 0, 0}, {5, 0, 0}, {0, 1.5f, -1.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const json scene = ExpandLevelText(c.text, "lock.toml", kAssets);
        EXPECT_EQ(FindRoot(scene, "Lock door")->at("tag"), "DoorKey");

        Simulation sim;
        level_testing::InstallTestAdverts();
        ASSERT_TRUE(LoadAssetFolder(sim.engine(), DefaultAssetFolder()).empty());
        const std::string text = scene.dump();
        sim.AddScene(4, "lock", [text](Scene& s) { BuildSceneFromText(s, text, "lock.toml"); });
        sim.LoadScene(4);
        Ref<GameObject> lock = GameObject::Find("Lock door");
        EXPECT_LT(glm::distance(lock->transform().position(), c.hinge), 1e-4f);
        // Shut, the leaf's middle lies in the doorway, on the line between the rooms.
        const glm::vec3 middle = lock->transform().TransformPoint(lock->GetComponent<BoxCollider>()->center);
        const glm::vec3 way = glm::normalize(c.to - c.from);
        EXPECT_LT(glm::length(glm::cross(middle - c.from, way)), 1.6f);

        GameObject& walker = sim.scene().CreateObject("walker");
        walker.transform().SetPosition(c.from);
        auto& agent = walker.AddComponent<NavMeshAgent>();
        agent.Warp(c.from);
        agent.SetDestination(c.to);
        sim.Step(300);
        EXPECT_GT(glm::distance(walker.transform().position(), c.to), 5.0f) << "through the shut lock";

        lock->transform().Rotate(glm::vec3(0, 50, 0), Space::Self);
        const glm::vec3 swung = lock->transform().TransformPoint(lock->GetComponent<BoxCollider>()->center);
        EXPECT_GT(glm::dot(swung - middle, way), 0.0f) << "towards the near room";
        agent.SetDestination(c.to);
        sim.Step(600);
        EXPECT_LT(glm::distance(walker.transform().position(), c.to), 1.0f)
            << walker.transform().position().x << ", " << walker.transform().position().z;
    }
}

// The first story level as the build order loads it.
TEST(LevelFileTest, StoryLevelOneLoadsAsAJoystickLevel) {
    Simulation sim;
    level_testing::InstallTestAdverts();
    ASSERT_TRUE(RegisterBuildOrder(sim.engine()).empty());
    sim.LoadScene(scenes::kFirstStoryLevel);
    ASSERT_FALSE(sim.log().Contains("failed to build"));

    Ref<GameObject> camera = GameObject::FindWithTag("MainCamera");
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->name(), "Main Camera");
    Ref<GameObject> hero = GameObject::Find("Player");
    EXPECT_FALSE(hero);  // hidden until "play"
    EXPECT_TRUE(GameObject::Find("controllers/pause/Button_pause"));
    ASSERT_TRUE(GameObject::Find("Cellmate"));
    EXPECT_EQ(GameObject::Find("Cellmate")->tag(), "Enemy");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("PoliceMan").size(), 2u);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("CellMate").size(), 2u);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("PolicePos").size(), 2u);
    EXPECT_FALSE(GameObject::Find("Rod"));  // shown by the first kill
    ASSERT_NE(Navigation::Find(), nullptr);
    EXPECT_TRUE(Navigation::Find()->isBuilt());
}

}  // namespace
