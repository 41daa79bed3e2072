#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "core/BuildOrder.h"
#include "levels/LevelFile.h"
#include "engine/Simulation.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "hero/CameraClearance.h"
#include "engine/render/Screen.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"
#include "enemies/EnemyController.h"
#include "hero/DoorRotate.h"
#include "hero/HeroController.h"
#include "support/LevelFixture.h"
#include "support/Game.h"
#include "support/LevelErrorCases.h"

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
    EXPECT_NE(FindComponent(hero, "JoystickEvent"), nullptr);  // the joystick hero's template, written out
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

// A hero may start facing any way; the level camera starts behind him, whichever hero it is.
TEST(LevelFileTest, TheHeroStartsFacingTheWayTheFileSays) {
    for (const char* setup : {"joystick", "roster"}) {
        SCOPED_TRACE(setup);
        const std::string text = std::string("[hero]\nfacing = 180\n[level]\nsetup = \"") + setup + "\"\n";
        const std::string small = kSmallLevel;
        const json scene = ExpandLevelText(text + small.substr(small.find("[legend]")), "facing.toml", kAssets);
        const json& hero = *FindRoot(scene, "Player");
        EXPECT_EQ(hero["rotation"], json({0, 180, 0}));
        EXPECT_GT(FindRoot(scene, "Level camera")->at("position")[2].get<float>(), hero["position"][2].get<float>());
    }
}

// A hero reference may name an object of [[objects]]: a hidden group that the level's reveal shows.
TEST(LevelFileTest, AHeroReferenceMayNameAnAddedObject) {
    const std::string text = std::string("[hero]\nrod = \"Tower\"\n") + kSmallLevel +
                             "[[objects]]\nname = \"Tower\"\nactive = false\nchildren = [{ name = \"Gunman\", template = \"Gunman\" }]\n";
    const json scene = ExpandLevelText(text, "added.toml", kAssets);
    ASSERT_NE(FindRoot(scene, "Tower"), nullptr);
    const json& refs = FindComponent(*FindRoot(scene, "Player"), "HeroController")->at("fields");
    EXPECT_EQ(refs["rod"]["path"], "Tower");
}

// A level out of doors: walls of their own height (a parapet, a low breakable wall) and a sky.
TEST(LevelFileTest, WallsMayHaveTheirOwnHeightUnderASky) {
    const char* roof = R"(
[camera]
sky = [0.4, 0.6, 1]
[legend]
":" = { kind = "wall", name = "Parapet", height = 1 }
"=" = { height = 2 }
[plan]
rows = '''
:::::
:H.=:
#####
'''
)";
    const json scene = ExpandLevelText(roof, "roof.toml", kAssets);
    const json& parapet = *FindRoot(scene, "Parapet");
    EXPECT_EQ(parapet["scale"][1].get<float>(), 1.0f);
    EXPECT_EQ(parapet["position"][1].get<float>(), 0.5f);
    EXPECT_EQ(FindRoot(scene, "Wall")->at("scale")[1].get<float>(), 3.0f);  // the level's own height
    EXPECT_EQ(FindRoot(scene, "Breakable wall")->at("scale")[1].get<float>(), 2.0f);
    const json& camera = FindComponent(*FindRoot(scene, "Level camera"), "Camera")->at("fields");
    EXPECT_EQ(camera["backgroundColor"], json({0.4, 0.6, 1.0, 1}));
    EXPECT_EQ(FindComponent(*FindRoot(ExpandLevelText(kSmallLevel, "small.toml", kAssets), "Level camera"), "Camera")
                  ->at("fields")["backgroundColor"],
              json({0.12, 0.13, 0.16, 1}));
}

TEST(LevelFileTest, BadLevelFilesNameTheLineAndTheFault) {
    const std::string plan = "\n[plan]\nrows = '''\n###\n#H#\n###\n'''\n";
    testkit::ExpectLevelErrors({
        {"[level]\ntile = 'big'\n" + plan, "bad.toml:2:8: \"tile\" must be a number"},
        {"[level]\ntile = 0.1\n" + plan, "bad.toml:2:8: \"tile\" must be from 0.5 to 10"},
        {"[level]\ncolour = 1\n" + plan, "bad.toml:2:10: unknown key \"colour\" in [level]"},
        {"[level\n" + plan, "bad.toml:1:7: "},
        {"[legend]\n\"x\" = { kind = \"lava\" }\n" + plan, "bad.toml:2:16: unknown kind \"lava\""},
        {"[legend]\n\"xy\" = { kind = \"wall\" }\n" + plan, "bad.toml:2:8: a legend key is one printable character"},
        {"[spawners.Spawner7]\neneCount = 1\n" + plan, "bad.toml:1:1: unknown spawner \"Spawner7\""},
        {"[spawners.EnemySpawner]\nenemies = [\"Ninja\"]\n" + plan, "bad.toml:2:12: \"enemies\" names a template"},
        {"[hero]\nsword = \"Sword\"\n" + plan, "bad.toml:2:9: unknown hero reference \"sword\""},
        {"[hero]\ntools = [\"Sword\"]\n" + plan, "bad.toml:2:10: \"tools\" names Rod, WallBreak or Key"},
        {"[hero]\nfacing = 400\n" + plan, "bad.toml:2:10: \"facing\" must be from -360 to 360"},
        {"[legend]\n\"=\" = { thickness = 0 }\n" + plan, "bad.toml:2:21: \"thickness\" must be from 0.05 to 10"},
        {"[legend]\n\"D\" = { hinged = true }\n" + plan, "bad.toml:2:7: legend \"D\": only a tagged door of the roster set-up may be hinged"},
        {"[legend]\n\"D\" = { label = \"Room # 5\" }\n" + plan, "bad.toml:2:7: legend \"D\": only a marker carries a \"label\""},
        {"\n[plan]\nrows = '''\n###\n#H?\n###\n'''\n", "bad.toml:5:3: letter '?' is not in the legend"},
        {"\n[plan]\nrows = '''\n#H#\n#H#\n'''\n", "bad.toml:4:1: the plan needs exactly one hero start"},
        {"[level]\nintro = 1\n", "[plan] with the floor plan's \"rows\" is missing"},
        {"[plan]\nrows = 3\n", "bad.toml:2:8: [plan] needs \"rows\""},
        {"[level]\nframe = \"scenes/Nowhere.json\"\n" + plan, "Nowhere.json"},
        {"[legend]\n\"=\" = { hinged = true }\n" + plan, "bad.toml:2:7: legend \"=\": only a tagged door of the roster set-up may be hinged"},
        {"[legend]\n\"D\" = { swing = \"up\" }\n" + plan, "bad.toml:2:17: legend \"D\": \"swing\" is \"north\" or \"south\""},
        {"[level]\nsetup = \"roster\"\n[roster]\nitems = [\"Coins\"]\n" + plan, "bad.toml:4:10: \"items\" is a list of Items, RodItem"},
        {"[legend]\n\"D\" = { height = 1 }\n" + plan, "bad.toml:2:18: legend \"D\": \"height\" is for a wall"},
        {"[legend]\n\"#\" = { height = 0 }\n" + plan, "bad.toml:2:18: \"height\" must be from 0.1 to 20"},
        {"[camera]\nsky = [1, 1]\n" + plan, "bad.toml:2:7: \"sky\" is a colour"},
        {"[camera]\nsky = [1, 2, 0]\n" + plan, "bad.toml:2:11: \"sky\" is a colour"},
        {"[camera]\nsky = 'blue'\n" + plan, "bad.toml:2:7: \"sky\" is a colour"},
        // Not a number passes no range; neither does an infinity.
        {"[level]\ntile = nan\n" + plan, "bad.toml:2:8: \"tile\" must be from 0.5 to 10"},
        {"[level]\nintro = nan\n" + plan, "bad.toml:2:9: \"intro\" must be from 0 to 60"},
        {"[level]\ntyping = 0\n" + plan, "bad.toml:2:10: \"typing\" must be from 0.005 to 0.5"},
        {"[level]\nwall_height = -nan\n" + plan, "bad.toml:2:15: \"wall_height\" must be from 0.5 to 20"},
        {"[camera]\ndistance = inf\n" + plan, "bad.toml:2:12: \"distance\" must be from 0 to 100"},
        {"[camera]\nsky = [0, nan, 0]\n" + plan, "bad.toml:2:11: \"sky\" is a colour"},
        {"[templates.Guard]\nlives = nan\n" + plan, "bad.toml:2:9: \"lives\" must be from 1 to 100"},
        {"[legend]\n\"E\" = { lives = nan }\n" + plan, "bad.toml:2:17: \"lives\" must be from 0 to 100"},
        {"[spawners.EnemySpawner]\neneCount = nan\n" + plan, "bad.toml:2:12: \"eneCount\" must be a whole number from 0 to 1000"},
        {"[spawners.EnemySpawner]\neneCount = 3000000000\n" + plan, "bad.toml:2:12: \"eneCount\" must be a whole number"},
        {"[spawners.EnemySpawner]\nspawnWait = inf\n" + plan, "bad.toml:2:13: \"spawnWait\" must be a number from 0 to 3600"},
        // An object's name and template are strings; its numbers are finite.
        {"[[objects]]\nname = 7\n" + plan, "bad.toml:2:8: an object's \"name\" must be a string"},
        {"[[objects]]\nname = [\"a\", \"b\"]\n" + plan, "bad.toml:2:8: an object's \"name\" must be a string"},
        {"[[objects]]\ntemplate = 1.5\n" + plan, "bad.toml:2:12: an object's \"template\" must be a string"},
        {"[[objects]]\nname = \"x\"\nposition = [0, nan, 0]\n" + plan, "bad.toml:3:16: a number of a scene object must be finite"},
        {"[[objects]]\nname = \"x\"\nwhen = 1979-05-27\n" + plan, "bad.toml:3:8: dates and times have no place"},
    }, kAssets);
}

// After the intro the level camera keeps the file's framing in both set-ups: `distance` behind
// the hero along his heading, `height` above him, with the hero on screen; it turns with him.
TEST(LevelFileTest, TheLevelCameraKeepsTheFilesFramingAfterTheIntro) {
    const std::string roster = ReadTextFile(kAssets / "levels/rostertest.toml");
    struct Case {
        const char* name;
        std::string level;
        float distance, height;
    } cases[] = {
        {"joystick", kSmallLevel, 6, 11},
        {"joystick, low and close", kSmallLevel, 3, 2},
        {"roster", roster, 7, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::Game game;
        Simulation& sim = game.sim;
        const std::string text = "[camera]\ndistance = " + std::to_string(c.distance) +
                                 "\nheight = " + std::to_string(c.height) + "\n" + c.level;
        sim.AddScene(40, "camera", SceneFromText(ExpandLevelText(text, "camera.toml", kAssets).dump(), "camera.toml"));
        sim.LoadScene(40);
        GameObject* hero = game.Find("Player");
        ASSERT_NE(hero, nullptr);
        hero->transform().SetRotation(EulerToQuat({0, 90, 0}));
        // The framing as the follow chooses it: in these small rooms a wall stands behind him, and
        // the camera's clearance would swing it over him.
        game.Get<game::CameraClearance>("Level camera").SetEnabled(false);
        sim.Advance(5);  // past the intro's view switch, and the camera settled

        const Transform& camera = GameObject::Find("Level camera")->transform();
        const glm::vec3 at = hero->transform().position();
        const glm::vec3 offset = camera.position() - at;
        EXPECT_NEAR(offset.x, -c.distance, 0.05f);  // behind him: he faces +x
        EXPECT_NEAR(offset.z, 0, 0.05f);
        EXPECT_NEAR(offset.y, c.height, 0.05f);
        const glm::vec3 seen = GameObject::Find("Level camera")->GetComponent<Camera>()->WorldToScreenPoint(at);
        EXPECT_GT(seen.z, 0);
        EXPECT_TRUE(seen.x > 0 && seen.x < Screen::width() && seen.y > 0 && seen.y < Screen::height())
            << seen.x << ", " << seen.y;
    }
}

// A roster room: the hero with the key in hand, a lock hung on its hinge, an inmate the alarm brings
// in, and two of the alarm's objects.
const char* kRosterAlarmLevel = R"(
[level]
setup = "roster"

[hero]
tools = ["Key"]

[legend]
"O" = { hinged = true }
"2" = { hidden = true }

[[objects]]
name = "alarm"
components = [{ type = "BoxCollider", fields = { isTrigger = true } }]

[[objects]]
name = "warning"

[plan]
rows = '''
#####
#.H2#
##O##
#...#
#####
'''
)";

const json* FindChildNamed(const json& object, const std::string& name) {
    if (!object.contains("children")) return nullptr;
    for (const json& c : object["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

// From the intro's first frame the camera frames the hero as play will, while a figure of him
// (looks only) stands where he starts; the intro's end takes the figure away.
TEST(LevelFileTest, TheIntroFramesTheHeroFromItsFirstFrameWithHisFigureStandingIn) {
    testkit::Game game;
    Simulation& sim = game.sim;
    const std::string text = std::string("[camera]\ndistance = 6\nheight = 9\n") + kSmallLevel;
    sim.AddScene(40, "intro", SceneFromText(ExpandLevelText(text, "intro.toml", kAssets).dump(), "intro.toml"));
    sim.LoadScene(40);
    game.Get<game::CameraClearance>("Level camera").SetEnabled(false);  // a wall stands behind him in this room
    sim.Step();

    EXPECT_FALSE(GameObject::Find("Player")) << "the hero comes out only when the level is played";
    Ref<GameObject> standIn = GameObject::Find("intro/fake/hero stand-in");
    ASSERT_TRUE(standIn);
    const glm::vec3 offset = GameObject::Find("Level camera")->transform().position() - standIn->transform().position();
    EXPECT_NEAR(offset.x, 0, 0.05f);
    EXPECT_NEAR(offset.y, 9, 0.05f);
    EXPECT_NEAR(offset.z, -6, 0.05f);  // behind him: he faces +z
    EXPECT_TRUE(standIn->transform().Find("Body"));
    for (const Transform* part : standIn->transform().children())
        EXPECT_FALSE(part->gameObject().GetComponent<Collider>()) << part->gameObject().name() << " is looks only";

    sim.Advance(1.1);  // past the intro
    EXPECT_FALSE(GameObject::Find("intro/fake/hero stand-in"));
}

// A labelled marker is a sign on the floor at its first tile; its other tiles mark the place and show nothing.
TEST(LevelFileTest, ALabelledMarkerIsASignAtItsFirstTileOnly) {
    const std::string text = R"(
[legend]
"r" = { kind = "marker", name = "Room # 7", label = "Room # 7" }

[plan]
rows = '''
#######
#.rrr.#
#..H..#
#######
'''
)";
    const json scene = ExpandLevelText(text, "sign.toml", kAssets);
    const json* first = FindRoot(scene, "Room # 7");
    ASSERT_NE(first, nullptr);
    for (const char* part : {"sign", "sign rim", "label"}) EXPECT_NE(FindChildNamed(*first, part), nullptr) << part;
    for (const char* other : {"Room # 7 (1)", "Room # 7 (2)"}) {
        const json* tile = FindRoot(scene, other);
        ASSERT_NE(tile, nullptr) << other;
        EXPECT_TRUE(!tile->contains("children") || (*tile)["children"].empty()) << other << " shows something";
    }
}

TEST(LevelFileTest, ARosterHeroHoldsHisToolsAndTheAlarmFindsItsObjects) {
    const json scene = ExpandLevelText(kRosterAlarmLevel, "alarm.toml", kAssets);
    const json& hero = *FindRoot(scene, "Player");
    EXPECT_FALSE(hero.contains("template"));  // written out, so that the key under his arm can show
    EXPECT_TRUE(FindChildNamed(hero, "Key")->value("active", true));
    EXPECT_FALSE(FindChildNamed(hero, "stick")->value("active", true));
    EXPECT_EQ(FindComponent(hero, "heroattack")->at("fields")["Key"]["path"], "Player/Key");
    const json& buttons = *FindChildNamed(*FindRoot(scene, "controllers"), "Btns");
    for (const char* b : {"keybtn", "stickbtn", "hammerbtn"})
        EXPECT_EQ(FindChildNamed(buttons, b)->value("active", true), std::string(b) == "keybtn") << b;

    EXPECT_FALSE(FindRoot(scene, "Enemy2")->value("active", true));
    const json& alarm = FindComponent(hero, "animationsControl")->at("fields");
    EXPECT_EQ(alarm["alarm"]["path"], "alarm");
    EXPECT_EQ(alarm["warning"]["path"], "warning");
    EXPECT_FALSE(alarm.contains("warningsound"));  // not in this level

    const json& lock = *FindRoot(scene, "Lock door");
    EXPECT_EQ(lock["tag"], "DoorKey");
    EXPECT_FALSE(FindComponent(lock, "NavMeshObstacle")->at("fields")["carve"].get<bool>());
}

// The key's turn (50 degrees about the door's own vertical axis) swings a hinged lock away from
// the hero's side and clears the doorway, where a lock turned in place would still fill it.
TEST(LevelFileTest, AKeyTurnSwingsAHingedLockClearOfTheDoorway) {
    testkit::Game game;
    Simulation& sim = game.sim;
    ASSERT_TRUE(LoadAssetFolder(sim.engine(), DefaultAssetFolder()).empty());
    sim.AddScene(30, "hinged", [](Scene& s) {
        BuildSceneFromText(s, ExpandLevelText(kRosterAlarmLevel, "alarm.toml", kAssets).dump(), "alarm.toml");
    });
    sim.LoadScene(30);
    sim.Step(2);
    Ref<GameObject> lock = GameObject::Find("Lock door");
    ASSERT_TRUE(lock);
    // The doorway spans x from -1 to 1 at z = 0; the hero stands north of it (z = 2).
    auto blocked = [](float x) {
        RaycastHit hit;
        return Physics::Raycast(glm::vec3(x, 1, -1.5f), glm::vec3(0, 0, 1), hit, 3.0f) && hit.gameObject().name() == "Lock door";
    };
    EXPECT_TRUE(blocked(0.5f));
    EXPECT_TRUE(blocked(-0.5f));

    lock->transform().Rotate(glm::vec3(0, 50, 0), Space::Self);
    sim.Step(2);
    EXPECT_FALSE(blocked(0.5f));
    EXPECT_FALSE(blocked(0.85f));
    const Ref<BoxCollider> leaf = lock->GetComponent<BoxCollider>();
    EXPECT_LT(leaf->transform().TransformPoint(leaf->center).z, -1.0f) << "the lock swings out, away from the hero's side";
    // Between the open leaf and the far corner of the doorway the hero (0.8 across) gets through.
    const glm::vec3 hinge = lock->transform().TransformPoint(glm::vec3(0)), tip = lock->transform().TransformPoint(glm::vec3(1, 0, 0));
    const glm::vec2 along = glm::normalize(glm::vec2(tip.x - hinge.x, tip.z - hinge.z));
    const glm::vec2 corner = glm::vec2(1, -1) - glm::vec2(hinge.x, hinge.z);
    EXPECT_GT(std::abs(along.x * corner.y - along.y * corner.x) - 0.15f, 1.0f);
}

// A roster level with a hinged lock between two rooms, and only the item components it names.
const char* kLockLevel = R"(
[level]
setup = "roster"
tile = 2.5

[roster]
items = ["KeyItem", "CashItem"]

[legend]
"O" = { hinged = true, swing = "north" }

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
"O" = { hinged = true, swing = "north" }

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

        testkit::Game game;

        Simulation& sim = game.sim;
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

// A cell's bars shut their doorway until they swing open, whichever way the way runs: across a
// wall along x, or along z between a wall to the north and one to the south.
TEST(LevelFileTest, ACellDoorShutsItsDoorwayUntilItSwingsOpen) {
    struct Case {
        const char* plan;
        glm::vec3 from, to;
    } cases[] = {
        {"#######\n#.....#\n#.....#\n###|###\n#..H..#\n#.....#\n#######\n", {0, 0, 4}, {0, 0, -4}},
        {"#######\n#..#..#\n#..#..#\n#..|..#\n#H.#..#\n#..#..#\n#######\n", {-4, 0, 0}, {4, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        testkit::Game game;
        Simulation& sim = game.sim;
        const std::string text = ExpandLevelText(std::string("[plan]\nrows = '''\n") + c.plan + "'''\n", "cell.toml", kAssets).dump();
        sim.AddScene(4, "cell", [text](Scene& s) { BuildSceneFromText(s, text, "cell.toml"); });
        sim.LoadScene(4);
        Ref<GameObject> door = GameObject::Find("Cell door");
        ASSERT_TRUE(door);
        const glm::vec3 leaf = door->transform().GetChild(0)->position();
        EXPECT_LT(glm::distance(glm::vec3(leaf.x, 0, leaf.z), (c.from + c.to) / 2.0f), 1e-3f) << leaf.x << ", " << leaf.z;

        GameObject& walker = sim.scene().CreateObject("walker");
        walker.transform().SetPosition(c.from);
        auto& agent = walker.AddComponent<NavMeshAgent>();
        agent.Warp(c.from);
        agent.SetDestination(c.to);
        sim.Step(300);
        EXPECT_GT(glm::distance(walker.transform().position(), c.to), 3.0f) << "through the shut bars";

        // Swung, the leaf lies along the wall beside its doorway.
        door->GetComponent<DoorRotate>()->SetEnabled(true);
        sim.Step(2);
        const glm::vec3 swung = door->transform().GetChild(0)->position();
        EXPECT_GT(glm::distance(glm::vec3(swung.x, 0, swung.z), (c.from + c.to) / 2.0f), 1.2f) << swung.x << ", " << swung.z;
    }
}

// The rod's blow (a body and one push of 50 along the hero's forward) topples a roster door out
// of its doorway whether he strikes square on or aslant, and then the way through is open; a door
// wedged upright against its jambs kept the room beyond shut.
TEST(LevelFileTest, ARosterDoorTheRodStrikesFallsOutOfItsDoorway) {
    const std::string text = ExpandLevelText(R"([level]
setup = "roster"
[plan]
rows = '''
#######
#.....#
#.....#
###D###
#.....#
#..H..#
#######
'''
)", "door.toml", kAssets).dump();
    for (float aslant : {0.0f, 25.0f, -25.0f}) {
        SCOPED_TRACE(aslant);
        testkit::Game game;
        Simulation& sim = game.sim;
        sim.AddScene(4, "door", [text](Scene& s) { BuildSceneFromText(s, text, "door.toml"); });
        sim.LoadScene(4);
        Ref<GameObject> door = GameObject::Find("Door");
        ASSERT_TRUE(door);
        const glm::vec3 shut = door->transform().position();
        const float a = glm::radians(aslant);
        door->AddComponent<Rigidbody>().AddForce(glm::vec3(std::sin(a), 0, std::cos(a)) * 50.0f);
        sim.Step(180);
        const float upright = glm::dot(door->transform().up(), glm::vec3(0, 1, 0));
        EXPECT_LT(upright, 0.5f) << "still standing, " << glm::distance(door->transform().position(), shut) << " from where it stood";

        GameObject& walker = sim.scene().CreateObject("walker");
        auto& agent = walker.AddComponent<NavMeshAgent>();
        agent.Warp({0, 0, -4});
        agent.SetDestination({0, 0, 4});
        sim.Step(600);
        EXPECT_LT(glm::distance(walker.transform().position(), glm::vec3(0, 0, 4)), 1.0f) << "the way is still shut";
    }
}

// The first story level as the build order loads it.
TEST(LevelFileTest, StoryLevelOneLoadsAsAJoystickLevel) {
    testkit::Game game;
    Simulation& sim = game.sim;
    sim.LoadScene(scenes::kFirstStoryLevel);
    ASSERT_FALSE(sim.log().Contains("failed to build"));

    Ref<GameObject> camera = GameObject::FindWithTag("MainCamera");
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->name(), "Main Camera");
    Ref<GameObject> hero = GameObject::Find("Player");
    EXPECT_FALSE(hero);  // hidden until "play"
    EXPECT_FALSE(GameObject::Find("controllers/pause"));  // hidden until "play"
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
