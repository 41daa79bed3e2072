/*
 * Checks that scene and template text turns into the right live objects, and that bad text is
 * refused as a whole. The fixture first puts the test assets and the Enemy template in place,
 * because the scene texts refer to them by name. Accepted text goes through the simulation, which
 * builds the scene in LoadScene; the table of malformed texts is built straight into a bare Scene,
 * so that the exception and its message can be caught. A refusal must leave nothing behind: no
 * objects, no stored template and no change to a scene already running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Probes.h"
#include "engine/Simulation.h"
#include "engine/scene/SceneFile.h"
#include "support/Recorder.h"

using namespace engine;
using namespace scene_test;
using namespace testing_support;
using ::testing::ElementsAre;

namespace {

// The path in "other" starts at the template's own root, Enemy. A copy may carry another name, yet
// its reference must stay inside it: placed as Guard 1, it points at Guard 1/Head. Renaming the
// root here means changing this path as well.
constexpr const char* kEnemyTemplate = R"({
  "name": "Enemy", "tag": "Enemy", "layer": 3,
  "components": [{"type": "Probe", "fields": {"other": {"path": "Enemy/Head"}, "label": "guard"}}],
  "children": [{"name": "Head", "position": [0, 1.8, 0], "components": [{"type": "Marker", "fields": {"number": 9}}]}]
})";

// Main Camera comes first but refers to Canvas, Panel, loading and Guard 1/Head, which stand
// further down, so its references can only be settled once those objects exist. It leaves out
// "count", and Panel's Probe gives no fields at all, so both show the class defaults. "rotation"
// is three angles in degrees, while "turn" is a quaternion written x, y, z, w.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -10], "rotation": [0, 90, 0],
   "components": [{"type": "Probe", "enabled": false, "fields": {
      "flag": true, "speed": 2.5, "precise": 0.125, "label": "boss", "v2": [1, 2], "v3": [1, 2, 3],
      "v4": [1, 2, 3, 4], "turn": [0, 0, 0, 1], "mood": 2,
      "other": {"path": "Canvas/Panel/loading"}, "peer": {"path": "Canvas/Panel"},
      "spawn": {"template": "Enemy"}, "others": [{"path": "Canvas"}, null, {"path": "Guard 1/Head"}],
      "table": [4, 5, 6], "grid": [[1], [], [2, 3]], "material": "TestRed", "sound": "test_click"}}]},
  {"name": "Canvas", "layer": 5, "children": [
     {"name": "Panel", "active": false, "scale": [2, 2, 2],
      "components": [{"type": "Probe"}],
      "children": [{"name": "loading"}]}]},
  {"template": "Enemy", "name": "Guard 1", "position": [4, 0, 2]}
]})";

struct SceneFiles : ::testing::Test {
    Simulation sim;
    // Has to run before a load: an asset or template name that is not known gets the whole file
    // refused.
    void SetUp() override {
        AddTestAssets();
        LoadTemplateFromText(sim.engine().templates(), kEnemyTemplate, "Enemy.json");
    }
    // Puts the text in slot 0 and loads it at once. Malformed text does not throw here: LoadScene
    // logs the failure and keeps what was there before, so a test that expects success should look
    // at the log too.
    Scene& Load(const char* text) {
        sim.AddScene(0, "Test", SceneFromText(text, "test.json"));
        sim.LoadScene(0);
        return sim.scene();
    }
    // Goes through all objects of the scene, so inactive ones such as Canvas/Panel are found as
    // well. If two objects share a path, the first in scene order is returned; if there is none,
    // the throw fails the test and names the path.
    GameObject& At(const char* path) {
        for (auto& o : sim.scene().objects()) {
            std::string p = o->name();
            // Puts the name of each ancestor in front: loading becomes Panel/loading, then
            // Canvas/Panel/loading. A root object has no parent, so its path is its bare name.
            for (Transform* t = o->transform().parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
            if (p == path) return *o;
        }
        throw std::runtime_error(std::string("no object ") + path);
    }
};

TEST_F(SceneFiles, LoadGivesTheObjectsFieldsAndReferencesTheFileSays) {
    Load(kScene);
    EXPECT_EQ(sim.log().lines().size(), 1u) << sim.log().lines().back().text;  // only the load request

    GameObject& cam = At("Main Camera");
    EXPECT_EQ(cam.tag(), "MainCamera");
    EXPECT_NEAR(cam.transform().position().z, -10, 1e-6);
    EXPECT_NEAR(cam.transform().eulerAngles().y, 90, 1e-3);
    Probe& p = *cam.GetComponent<Probe>();
    EXPECT_FALSE(p.enabled());
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.count, 7);  // not in the file: the class's default
    EXPECT_FLOAT_EQ(p.speed, 2.5f);
    EXPECT_DOUBLE_EQ(p.precise, 0.125);
    EXPECT_EQ(p.label, "boss");
    EXPECT_EQ(p.v2, glm::vec2(1, 2));
    EXPECT_EQ(p.v3, glm::vec3(1, 2, 3));
    EXPECT_EQ(p.v4, glm::vec4(1, 2, 3, 4));
    EXPECT_FLOAT_EQ(p.turn.w, 1.0f);
    // The file gives the enum as a number counted from 0, so 2 is the third value.
    EXPECT_EQ(p.mood, Mood::Asleep);
    EXPECT_EQ(p.other.get(), &At("Canvas/Panel/loading"));  // inactive objects are reachable by path
    // The path names an object and the field's type picks the component on it; an object without a
    // Probe would get the file refused.
    EXPECT_EQ(p.peer.get(), At("Canvas/Panel").GetComponent<Probe>().get());
    EXPECT_EQ(p.spawn.get(), sim.engine().templates().Find("Enemy").get());
    // The null keeps its place as an empty reference, so the list has three entries and Head stays
    // the third.
    EXPECT_THAT(p.others, ElementsAre(Ref<GameObject>(&At("Canvas")), Ref<GameObject>(), Ref<GameObject>(&At("Guard 1/Head"))));
    EXPECT_EQ(p.table, (std::array<int, 3>{4, 5, 6}));
    EXPECT_EQ(p.grid, (std::vector<std::vector<int>>{{1}, {}, {2, 3}}));
    EXPECT_EQ(p.material.name(), "TestRed");
    EXPECT_EQ(p.sound.name(), "test_click");

    EXPECT_EQ(At("Canvas").layer(), 5);
    EXPECT_FALSE(At("Canvas/Panel").activeSelf());
    EXPECT_EQ(At("Canvas/Panel").transform().localScale(), glm::vec3(2));
    EXPECT_EQ(At("Canvas/Panel").GetComponent<Probe>()->label, "unset");

    // The placed template: its own reference points inside the copy, not at the template.
    GameObject& guard = At("Guard 1");
    // Tag and layer come from the template, as the placement gives neither; the name and the
    // position are the placement's own.
    EXPECT_EQ(guard.tag(), "Enemy");
    EXPECT_EQ(guard.layer(), 3);
    EXPECT_NEAR(guard.transform().position().x, 4, 1e-6);
    EXPECT_EQ(guard.GetComponent<Probe>()->other.get(), &At("Guard 1/Head"));
    EXPECT_EQ(At("Guard 1/Head").GetComponent<Marker>()->number, 9);
}

TEST_F(SceneFiles, TheTemplateAFieldNamesIsInstantiatedWithItsOwnReferences) {
    Load(kScene);
    // This is the stored template itself, not an object of the scene; Instantiate makes the copy
    // that the checks below look at.
    Ref<GameObject> spawn = At("Main Camera").GetComponent<Probe>()->spawn;
    Ref<GameObject> copy = Instantiate(*spawn, {1, 0, 1}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(copy);
    // An assertion that ends the test, because GetChild(0) below needs a child to return.
    ASSERT_EQ(copy->transform().childCount(), 1);
    GameObject& head = copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(copy->GetComponent<Probe>()->other.get(), &head);
    EXPECT_EQ(copy->GetComponent<Probe>()->label, "guard");
    // Head sits 1.8 above its parent and the copy's root is at height 0, so its world height is
    // 1.8 too.
    EXPECT_NEAR(head.transform().position().y, 1.8, 1e-5);
}

// Each malformed file gives one line naming the file, the object and the field; the scene gets nothing.
TEST_F(SceneFiles, MalformedFilesAreRefusedWithOneLine) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Numbers fail at different stages. 1e999 overflows even a double, so the parser stops with a
    // line and column before any object is known. 1e300 fits a double but not a float, whose limit
    // is about 3.4e38, so the error can name the field. 3000000000 is whole but above the int
    // limit of 2147483647, and gets the same message as 1.5.
    const Case cases[] = {
        {R"({"objects": [{"name": "A",})", "test.json:1:27: malformed JSON: syntax error"},
        {"{\n\"objects\": [\n  {\"name\": \"A\" \"tag\": 1}]}", "test.json:3:20: malformed JSON: syntax error"},
        {R"([1, 2])", "test.json: a scene file must be a JSON object"},
        {R"({"objects": [], "extra": 1})", "test.json: unknown key \"extra\" in a scene file"},
        {R"({"objects": [{"tag": "X"}]})", "test.json: object \"?\": an object needs a \"name\""},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "test.json: object \"A\": unknown key \"colour\" on an object"},
        {R"({"objects": [{"name": "A", "position": [1, 2]}]})",
         "test.json: object \"A\", field \"position\": expected an array of 3 numbers"},
        {R"({"objects": [{"name": "A", "position": [1e300, 0, 0]}]})",
         "test.json: object \"A\", field \"position\": the number is too large for a float"},
        {R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})", "test.json:1:45: malformed JSON: [json.exception.out_of_range.406] number overflow parsing '1e999'"},
        {R"({"objects": [{"name": "A", "active": 1}]})", "test.json: object \"A\", field \"active\": expected true or false"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
         "test.json: object \"A/B\", component Nope: unknown component \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"cout": 1}}]}]})",
         "test.json: object \"A\", component Probe, field \"cout\": unknown field"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"count": 1.5}}]}]})",
         "test.json: object \"A\", component Probe, field \"count\": expected a whole number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"count": 3000000000}}]}]})",
         "test.json: object \"A\", component Probe, field \"count\": expected a whole number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"label": 3}}]}]})",
         "test.json: object \"A\", component Probe, field \"label\": expected a string"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"table": [1, 2]}}]}]})",
         "test.json: object \"A\", component Probe, field \"table\": expected 3 elements, found 2"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"grid": [[1, "x"]]}}]}]})",
         "test.json: object \"A\", component Probe, field \"grid[0][1]\": expected a whole number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"other": "A"}}]}]})",
         "test.json: object \"A\", component Probe, field \"other\": expected a reference ({\"path\": ...}, {\"template\": ...} or null) for Ref<GameObject>"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"other": {"path": "A/B"}}}]}]})",
         "test.json: object \"A\", component Probe, field \"other\": no object at path \"A/B\" (nothing named \"A/B\")"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"peer": {"path": "B"}}}]}, {"name": "B"}]})",
         "test.json: object \"A\", component Probe, field \"peer\": object \"B\" has no Probe"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"other": {"path": "B/C"}}}]},
                         {"name": "B", "children": [{"name": "C"}, {"name": "C"}]}]})",
         "test.json: object \"A\", component Probe, field \"other\": path \"B/C\" is ambiguous: 2 objects named \"B/C\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"spawn": {"template": "Ghost"}}}]}]})",
         "test.json: object \"A\", component Probe, field \"spawn\": unknown template \"Ghost\""},
        {R"({"objects": [{"template": "Ghost", "name": "G"}]})", "test.json: object \"G\": unknown template \"Ghost\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"material": "Plaid"}}]}]})",
         "test.json: object \"A\", component Probe, field \"material\": unknown material \"Plaid\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"sound": "boom"}}]}]})",
         "test.json: object \"A\", component Probe, field \"sound\": unknown sound \"boom\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Transform"}]}]})",
         "test.json: object \"A\", component Transform: the transform is set by position, rotation and scale"},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so objects left by one case cannot upset the emptiness check
        // of the next.
        Scene scene("Test", 0);
        try {
            BuildSceneFromText(scene, c.json, "test.json");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const SceneFileError& e) {
            std::string what = e.what();
            // With a start position of 0, rfind can only match at the very beginning, so the
            // result is 0 when the message starts with the expected text and npos otherwise.
            EXPECT_EQ(what.rfind(c.error, 0), 0u) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
        // This holds as well when the error sits in a nested child or in a reference between two
        // objects: a refused file leaves no half-built scene.
        EXPECT_TRUE(scene.objects().empty()) << c.json;
    }
}

// A refused file is reported and no load happens: the scene that was running plays on untouched.
TEST_F(SceneFiles, ARefusedSceneLeavesTheRunningSceneInPlay) {
    // Object A is well formed and comes before the faulty B, so a build that kept its finished
    // part would leave A behind. Adding the scene does not report the error; loading it does.
    sim.AddScene(1, "Bad", SceneFromText(R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Nope"}]}]})", "bad.json"));
    sim.LoadScene(1);  // refused before anything runs: still no scene, and frames go on
    EXPECT_EQ(sim.engine().scene(), nullptr);
    sim.Step(2);

    sim.AddScene(0, "Good", [](Scene& s) { s.CreateObject("Keeper").AddComponent<Recorder>(); });
    sim.LoadScene(0);
    Ref<GameObject> keeper = GameObject::Find("Keeper");
    // Drops what loading the good scene recorded, so that the checks below see only what happens
    // from the refused load on.
    Events().clear();
    sim.LoadScene(1);
    EXPECT_TRUE(sim.log().Contains("LoadScene(1) \"Bad\""));
    EXPECT_TRUE(sim.log().Contains("Scene \"Bad\" failed to build: bad.json: object \"B\", component Nope: unknown component \"Nope\""));
    EXPECT_EQ(SceneManager::activeSceneName(), "Good");
    // The same object as before, not one rebuilt under the same name.
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(sim.scene().objects().size(), 1u);
    sim.Step();
    // The refused load and the step after it let the kept object update twice in all, so no frame
    // was lost to the failure.
    EXPECT_THAT(EventsEnding(".Update"), ElementsAre("Keeper.Update", "Keeper.Update"));
    // No teardown events and no new Awake: the running scene was neither taken down nor started
    // again.
    EXPECT_TRUE(EventsEnding("OnDisable").empty() && EventsEnding("OnDestroy").empty() && EventsEnding("Awake").empty());
}

TEST_F(SceneFiles, DeepNestingIsRefusedNotRecursedInto) {
    // Builds 200 objects, each the only child of the one before. With the outer object and its
    // list, that makes 2 + 200 * 2 = 402 levels of nesting. Every bracket is closed, so bad syntax
    // is not what gets the text refused.
    std::string deep = R"({"objects": [)";
    for (int i = 0; i < 200; ++i) deep += R"({"name": "n", "children": [)";
    for (int i = 0; i < 200; ++i) deep += "]}";
    deep += "]}";
    Scene scene("Test", 0);
    EXPECT_THROW(BuildSceneFromText(scene, deep, "deep.json"), SceneFileError);
}

TEST_F(SceneFiles, TemplateFilesAreCheckedWholeAndCannotPlaceTemplates) {
    // The first text is refused for a path that leads nowhere inside the template. The second
    // places Enemy, which SetUp has loaded, so an unknown template name is not the reason. Neither
    // may be left in the store after the throw.
    auto& store = sim.engine().templates();
    EXPECT_THROW(LoadTemplateFromText(store, R"({"name": "Bad", "components": [{"type": "Probe", "fields": {"other": {"path": "Bad/X"}}}]})"),
                 SceneFileError);
    EXPECT_FALSE(store.Find("Bad"));
    EXPECT_THROW(LoadTemplateFromText(store, R"({"name": "Nest", "children": [{"template": "Enemy"}]})"), SceneFileError);
    EXPECT_FALSE(store.Find("Nest"));
}

}  // namespace
