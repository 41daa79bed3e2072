/*
 * Checks the way from a roster level's text to a playable scene. The first two tests call
 * ExpandLevelText on text held here and run no simulation: one looks up objects, components and
 * reference paths in the resulting JSON, the other expects broken text to be refused with a
 * LevelFileError. The last test loads a level file into a Simulation through a fixture, then plays
 * it by screen taps. Its results are read from the static counters of heroattack, so the order of
 * intro, Play tap, approach and blows matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "combat/heroattack.h"
#include "levels/LevelFile.h"
#include "engine/Simulation.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/AssetFolder.h"
#include "engine/ui/ScreenRect.h"
#include "enemies/attacking.h"
#include "level/LevelFrame.h"

using namespace engine;
using namespace game;
using nlohmann::json;
using ::testing::HasSubstr;

namespace {

const std::filesystem::path kAssets = "assets";

// A roster cell: the hero, the rod's door, a lock, a breakable wall, slots 1 and 10 with a patrol.
const char* kRosterLevel = R"(
[level]
setup = "roster"

[roster]
speed = 3.0

[legend]
"t" = { kind = "roster", slot = 10 }
"w" = { kind = "waypoint", slot = 10 }
"1" = { awake = true }

[[objects]]
name = "CrashSite"
tag = "crash"

[plan]
rows = '''
#########
#t.w.1.$#
###D#O#=#
#R..H..K#
#########
'''
)";

// Gives the first root object of that name, or null. The pointer leads into `scene`, so it is good
// only while that JSON lives unchanged.
const json* FindRoot(const json& scene, const std::string& name) {
    for (const json& o : scene["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

// The same search in any array of objects, by a string key such as "type" or "name". An entry
// without the key counts as "", and null means no match, which the tests also use to assert
// absence.
const json* FindIn(const json& list, const std::string& key, const std::string& value) {
    for (const json& o : list)
        if (o.value(key, "") == value) return &o;
    return nullptr;
}

// The path a reference field holds, or "" when the field is absent or has no path. `contains`
// comes first because operator[] on a const json must not be given a missing key. The component
// itself must have "fields".
std::string PathOf(const json& component, const std::string& field) {
    const json& f = component["fields"];
    return f.contains(field) ? f[field].value("path", "") : "";
}

// Enemy10 comes from the legend's "t" with slot 10, while "1" stands for slot 1 with no kind
// given, its legend entry adding just `awake`.
TEST(RosterSceneTest, LettersBecomeTheRosterObjectsTheRulesLookFor) {
    const json scene = ExpandLevelText(kRosterLevel, "roster.toml", kAssets);
    struct Case {
        const char* name;
        const char* templ;
        const char* tag;
        bool active;
    };
    const Case cases[] = {
        {"Player", "", "Player", false},  // the roster hero's template, written out
        {"Enemy1", "MeleeEnemy", "", true}, {"Enemy10", "MeleeEnemy", "", true},
        {"Door", "", "Door", true},          {"Lock door", "", "DoorKey", true}, {"Breakable wall", "", "Wall", true},
        {"Rod", "", "Rod", false},           {"cash", "", "Cash", false},        {"Key", "", "Key", true},
        {"CrashSite", "", "crash", true},  // from [[objects]], as it stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const json* o = FindRoot(scene, c.name);
        ASSERT_TRUE(o);
        // The defaults here decide what a table row demands: a missing template or tag reads as
        // "", and a missing "active" reads as true. So a row with false needs the key written out,
        // while a row with true also passes without it.
        EXPECT_EQ(o->value("template", ""), c.templ);
        EXPECT_EQ(o->value("tag", ""), c.tag);
        EXPECT_EQ(o->value("active", true), c.active);
    }
    // The rod's door falls by a body of its own and the lock turns in place: neither has one yet.
    EXPECT_FALSE(FindIn(FindRoot(scene, "Door")->at("components"), "type", "Rigidbody"));
    EXPECT_EQ(FindRoot(scene, "Breakable wall")->at("children").size(), 3u);

    // Each slot's member class, switched on only where the level says so, and its patrol.
    const json& enemy1 = FindRoot(scene, "Enemy1")->at("components");
    EXPECT_EQ(FindIn(enemy1, "type", "attacking")->value("enabled", true), true);
    EXPECT_EQ(PathOf(*FindIn(enemy1, "type", "attacking"), "raycube"), "Enemy1/raycube");
    // The 3.0 is the `speed` of [roster], carried into the enemy's own component.
    EXPECT_EQ(FindIn(enemy1, "type", "attacking")->at("fields")["speed"].get<float>(), 3.0f);
    const json& enemy10 = FindRoot(scene, "Enemy10")->at("components");
    // Slot 10 has no `awake` in the legend. As the default is true, this passes only if the
    // expansion writes `enabled = false` itself.
    EXPECT_EQ(FindIn(enemy10, "type", "attacking10")->value("enabled", true), false);
    EXPECT_EQ(PathOf(*FindIn(enemy10, "type", "CharterScript"), "pathsGiven"), "Enemy10 path");
    EXPECT_EQ(FindRoot(scene, "Enemy10 path")->at("children").size(), 2u);  // where it stands, then "w"

    // The hero's slots, buttons and kill counter.
    const json& hero = *FindIn(FindRoot(scene, "Player")->at("components"), "type", "heroattack");
    EXPECT_EQ(PathOf(hero, "Enemy1"), "Enemy1");
    EXPECT_EQ(PathOf(hero, "Enemy10"), "Enemy10");
    // A slot without an enemy must leave no field at all, which PathOf could not tell from an
    // empty path.
    EXPECT_FALSE(hero["fields"].contains("Enemy2"));
    EXPECT_EQ(PathOf(hero, "punchBtn"), "controllers/Btns/punchBtn");
    EXPECT_EQ(PathOf(hero, "target"), "hud/kills");

    const json* btns = FindRoot(scene, "controllers");
    btns = FindIn(btns->at("children"), "name", "Btns");
    // Punch and kick show from the start, the three tool buttons begin hidden. Only the first
    // entry spells out std::tuple; the braced ones after it take its type.
    for (auto [name, method, shown] : {std::tuple{"punchBtn", "punchButton", true}, {"kickbtn", "kickButton", true},
                                       {"stickbtn", "stickButton", false}, {"hammerbtn", "HammerButton", false},
                                       {"keybtn", "KeyButton", false}}) {
        SCOPED_TRACE(name);
        const json* b = FindIn(btns->at("children"), "name", name);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->value("active", true), shown);
        EXPECT_EQ((*FindIn(b->at("components"), "type", "Button"))["fields"]["method"], method);
    }

    // The item components on the main camera point at the objects that exist.
    const json& camera = FindRoot(scene, "Main Camera")->at("components");
    for (const char* item : {"Items", "RodItem", "KeyItem", "HammerItem", "CashItem"}) EXPECT_TRUE(FindIn(camera, "type", item)) << item;
    EXPECT_EQ(PathOf(*FindIn(camera, "type", "Items"), "cashbox"), "cash");
    EXPECT_EQ(PathOf(*FindIn(camera, "type", "HammerItem"), "hammerbutton"), "controllers/Btns/hammerbtn");
    EXPECT_EQ(PathOf(*FindIn(camera, "type", "HammerItem"), "cellmate"), "");  // no slot 5 here
    EXPECT_EQ(PathOf(*FindIn(camera, "type", "CashItem"), "cash"), "cash");
}

TEST(RosterSceneTest, BadRosterFilesAreRefusedWithTheLineAndTheReason) {
    const std::string plan = "[plan]\nrows = '''\n#####\n#H.x#\n#####\n'''\n";
    struct Case {
        std::string text, message;
    };
    const Case cases[] = {
        {"[level]\nsetup = \"melee\"\n" + plan, "roster.toml:2:9: unknown setup \"melee\" (joystick or roster)"},
        {"[roster]\nspeed = 2\n" + plan, "[roster] needs [level] setup = \"roster\""},
        {"[level]\nsetup = \"roster\"\n[roster]\nreach = 2\n" + plan, "unknown key \"reach\" in [roster]"},
        {"[legend]\n\"x\" = { kind = \"roster\", slot = 1 }\n" + plan, "roster.toml:6:4: roster enemies and waypoints need"},
        {"[level]\nsetup = \"roster\"\n[legend]\n\"x\" = { kind = \"roster\" }\n" + plan, "needs a \"slot\" from 1 to 11"},
        {"[level]\nsetup = \"roster\"\n[legend]\n\"x\" = { kind = \"roster\", slot = 12 }\n" + plan, "\"slot\" must be from 1 to 11"},
        {"[level]\nsetup = \"roster\"\n[legend]\n\"x\" = { kind = \"roster\", slot = 1 }\n[plan]\nrows = '''\n#####\n#Hx1#\n#####\n'''\n",
         "roster.toml:8:4: slot 1 has a second roster enemy"},
        {"[level]\nsetup = \"roster\"\n[legend]\n\"x\" = { kind = \"waypoint\", slot = 4 }\n" + plan,
         "a waypoint of slot 4, which has no roster enemy"},
        {"[[objects]]\nposition = [0, 1, 0]\n" + plan, "roster.toml:1:1: an object of [[objects]] needs a \"name\" or a \"template\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Text that is accepted reaches ADD_FAILURE, which records the failure and lets the
        // remaining cases run. An exception of another type is not caught here and fails the whole
        // test.
        try {
            ExpandLevelText(c.text, "roster.toml", kAssets);
            ADD_FAILURE() << "accepted";
        } catch (const LevelFileError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

// The roster test level loads as story level 2 and a guard beside the hero is beaten down with
// three taps of the punch button.
struct RosterSceneFixture : ::testing::Test {
    Simulation sim;
    // The time scale is static, so it is set to 1 in case an earlier test left another value. The
    // scene must be added under index 4 before it can be loaded by that index.
    RosterSceneFixture() {
        level_testing::InstallTestAdverts();
        Time::SetTimeScale(1);
        EXPECT_TRUE(LoadAssetFolder(sim.engine(), DefaultAssetFolder()).empty());
        sim.AddScene(4, "rostertest", LevelFromFile(DefaultAssetFolder() / "levels/rostertest.toml", DefaultAssetFolder()));
        sim.LoadScene(4);
    }
    // Adding 0.5 rounds to the nearest frame: at 1/60 s a frame, 1.5 s is 90 frames, even if the
    // division comes out just under 90.
    void StepSeconds(double s) { sim.Step(static_cast<int>(s / sim.frameTime() + 0.5)); }
    // The dialog's button is found by projecting its world position through the main camera,
    // whereas TapButton reads the pixel centre from the button's ScreenRect.
    void TapPlay() {
        Ref<GameObject> play = GameObject::Find("dialogs/MD/play");
        sim.Tap(glm::vec2(Camera::main()->WorldToScreenPoint(play->transform().position())));
    }
    void TapButton(const std::string& name) {
        sim.Tap(GameObject::Find("controllers/Btns/" + name)->GetComponent<ScreenRect>()->centerPixels());
    }
};

TEST_F(RosterSceneFixture, ThePunchButtonKillsTheGuardOfSlotOne) {
    ASSERT_FALSE(sim.log().Contains("failed to build"));
    StepSeconds(1.5);  // the intro, then the mission dialog
    TapPlay();
    StepSeconds(0.5);
    Ref<GameObject> hero = GameObject::Find("Player");
    // The expansion leaves the roster hero inactive, so his being active shows that the tap on
    // Play took effect.
    ASSERT_TRUE(hero->activeSelf());
    Ref<GameObject> guard = GameObject::Find("Enemy1");
    ASSERT_TRUE(guard->GetComponent<attacking>()->enabled());
    StepSeconds(2.0);  // the guard comes to the hero and stops within his reach
    EXPECT_LT(glm::distance(guard->transform().position(), hero->transform().position()), 1.6f);

    // One second a blow lets the strike land and the button return before the next tap. The loop
    // ends early if the guard is already dead.
    for (int blow = 1; blow <= 3 && !heroattack::enemykilled1; ++blow) {
        TapButton("punchBtn");
        StepSeconds(1.0);
        // A counter at or past `blow` passes, since a kill can push it beyond the number of blows.
        // With 5 after the third blow the left side becomes 3 and matches; with 2 it stays 2 and
        // the failure prints it.
        EXPECT_EQ(heroattack::eneCounter1 >= blow ? blow : heroattack::eneCounter1, blow) << "blow " << blow;
    }
    EXPECT_TRUE(heroattack::enemykilled1);
    EXPECT_EQ(heroattack::EnemyCount, 1);
    // His collider goes off at death, while the body still lies there until its removal.
    EXPECT_FALSE(guard->GetComponent<BoxCollider>()->enabled());
    StepSeconds(4.0);
    EXPECT_FALSE(GameObject::Find("Enemy1"));  // removed 3.5 s after its death
    // Read last, so that it covers the fight and the removal as well as the loading.
    EXPECT_FALSE(sim.log().Contains("null reference"));
}

}  // namespace
