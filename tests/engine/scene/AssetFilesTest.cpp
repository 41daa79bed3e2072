/*
 * Feeds JSON text to the parsers for materials, animation controllers, fonts and build orders, and
 * checks the values they return and the errors they throw. A parser also takes a file name, which
 * opens its error messages so that a bad file can be found. Failures arrive as SceneFileError. The
 * last test leaves parsing and covers the shared AssetLibrary, where adding a name again
 * overwrites the stored object, so references that are already held show the new content.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"

using namespace engine;

namespace {

TEST(AssetFiles, MaterialsAndControllersReadAsWritten) {
    auto materials = ParseMaterials(R"({"Glass": {"color": [0.5, 0.6, 1, 0.3], "look": "Transparent"}, "Plain": {"color": [1, 1, 1]}})", "m.json");
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0].name, "Glass");
    EXPECT_EQ(materials[0].look, MaterialLook::Transparent);
    EXPECT_FLOAT_EQ(materials[0].color.w, 0.3f);
    // "Plain" gives only three colour numbers, so its look falls back to Matte, its alpha to 1 and
    // its surface to None.
    EXPECT_EQ(materials[1].look, MaterialLook::Matte);
    EXPECT_FLOAT_EQ(materials[1].color.w, 1.0f);
    EXPECT_EQ(materials[1].surface, MaterialSurface::None);
    EXPECT_EQ(ParseMaterials(R"({"Bars": {"color": [1, 1, 1], "surface": "bars"}})", "m.json")[0].surface, MaterialSurface::Bars);

    // The sample leaves out optional keys on purpose: the clip has no "loop", the second
    // transition no "from", and "isReact" appears only in a "when".
    AnimationController c = ParseAnimationController(R"({
      "clips": [{"name": "punch", "length": 0.5}],
      "flags": ["isRun"], "default": "Run",
      "states": [{"name": "Idle", "loop": true}, {"name": "Run", "tag": "Move", "length": 0.6, "loop": true, "speed": 2, "pose": "run"},
                 {"name": "Hit", "length": 0.4}],
      "transitions": [{"from": "Idle", "to": "Run", "when": {"isRun": true}, "fade": 0.2},
                      {"to": "Hit", "when": {"isReact": true}}, {"from": "Hit", "to": "Idle", "onEnd": true}]})",
                                                     "c.json", "hero");
    // The name comes from the third argument, not from the JSON or the file name.
    EXPECT_EQ(c.name, "hero");
    ASSERT_EQ(c.clips.size(), 1u);
    EXPECT_FLOAT_EQ(c.clips[0].length, 0.5f);
    EXPECT_FALSE(c.clips[0].loop);
    ASSERT_EQ(c.states.size(), 3u);
    EXPECT_EQ(c.states[1].tag, "Move");
    EXPECT_FLOAT_EQ(c.states[1].speed, 2.0f);
    EXPECT_EQ(c.states[1].pose, "run");
    // "Run" is the second state in the list, so this shows that the "default" key is followed and
    // not the order of the states.
    EXPECT_EQ(c.defaultState, "Run");
    EXPECT_EQ(c.flags, (std::vector<std::string>{"isRun", "isReact"}));  // flags of "when" are added
    ASSERT_EQ(c.transitions.size(), 3u);
    EXPECT_EQ(c.transitions[1].from, "");
    EXPECT_EQ(c.transitions[1].conditions[0].flag, "isReact");
    // This transition has no "when": reaching the end of "Hit" is what triggers it.
    EXPECT_TRUE(c.transitions[2].onEnd);
    EXPECT_FLOAT_EQ(c.transitions[0].fade, 0.2f);
}

TEST(AssetFiles, BadAssetFilesGiveOneLine) {
    struct Case {
        // Wrapped in a function so that the parser runs inside the try block below and not while
        // the table is being built.
        std::function<void()> parse;
        const char* error;
    };
    // The numbers sit at different limits. 1e999 is too big for a double and fails in the JSON
    // parser; 1e300 and -1e39 fit a double but not a float, which ends near 3.4e38;
    // 18446744073709551615 is the largest unsigned 64-bit value and far too big for an index. The
    // misspelt "lenght" shows that unknown keys are refused and not ignored.
    const Case cases[] = {
        {[] { ParseMaterials(R"({"A": {"color": [1, 1]}})", "m.json"); }, "m.json: material \"A\": \"color\" must be [r, g, b] or [r, g, b, a]"},
        {[] { ParseMaterials(R"({"A": {"color": [1, 1, 1], "look": "Furry"}})", "m.json"); }, "m.json: material \"A\": unknown look \"Furry\""},
        {[] { ParseMaterials(R"({"A": {"color": [1, 1, 1], "surface": "marble"}})", "m.json"); },
         "m.json: material \"A\": unknown surface \"marble\" (none, concrete, painted, tiles, bars, steel, wood, grass, "
         "asphalt, cracked or brick)"},
        {[] { ParseMaterials(R"({"A": )", "m.json"); }, "m.json: malformed JSON"},
        // Numbers no double holds are the parser's out_of_range, not a parse_error; floats past a float's range.
        {[] { ParseMaterials(R"({"A": {"color": [1e999, 1, 1]}})", "m.json"); }, "m.json: malformed JSON"},
        {[] { ParseFonts(R"({"F": {"file": -1e999}})", "f.json"); }, "f.json: malformed JSON"},
        {[] { ParseBuildOrder(R"({"scenes": [{"index": 1e999}]})", "b.json"); }, "b.json: malformed JSON"},
        {[] { ParseAnimationController(R"({"clips": [{"name": "A", "length": 1e999}]})", "c.json", "c"); }, "c.json: malformed JSON"},
        {[] { ParseMaterials(R"({"A": {"color": [1e300, 1, 1]}})", "m.json"); },
         "m.json: material \"A\": \"color\" must be a number a float can hold, not 1e+300"},
        {[] { ParseAnimationController(R"({"clips": [{"name": "A", "length": -1e39}]})", "c.json", "c"); },
         "c.json: clip: \"length\" must be a number a float can hold"},
        {[] { ParseBuildOrder(R"({"scenes": [{"index": 18446744073709551615, "name": "A", "file": "a"}]})", "b.json"); },
         "b.json: scene 0: \"index\" must be a whole number from 0"},
        {[] { ParseAnimationController(R"({"states": [{"name": "A"}], "transitions": [{"to": "B", "onEnd": true, "from": "A"}]})", "c.json", "c"); },
         "c.json: transition: \"to\" state \"B\" is not a state of this controller"},
        {[] { ParseAnimationController(R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "onEnd": true}]})", "c.json", "c"); },
         "c.json: transition: \"onEnd\" needs a \"from\" state"},
        {[] { ParseAnimationController(R"({"states": [{"name": "A"}, {"name": "A"}]})", "c.json", "c"); }, "c.json: state: duplicate state \"A\""},
        {[] { ParseAnimationController(R"({"states": [{"name": "A", "lenght": 1}]})", "c.json", "c"); }, "c.json: state: unknown key \"lenght\""},
        {[] { ParseBuildOrder(R"({"scenes": [{"index": 0, "name": "A", "file": "a"}, {"index": 0, "name": "B", "file": "b"}]})", "b.json"); },
         "b.json: scene 1: index 0 is given twice"},
        {[] { ParseBuildOrder(R"({"scenes": [{"index": -1, "name": "A", "file": "a"}]})", "b.json"); },
         "b.json: scene 0: \"index\" must be a whole number from 0"},
    };
    for (const Case& c : cases) {
        try {
            c.parse();
            // Without this line, input that a parser wrongly accepts would pass unnoticed.
            ADD_FAILURE() << "accepted: " << c.error;
        } catch (const SceneFileError& e) {
            // Only the start of the message is compared, since a parser may add details such as
            // the offending value. Another exception type is not caught here, so a raw error from
            // the JSON library would fail the test.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
}

TEST(AssetLibrary, AddingANameAgainReplacesTheAssetInPlaceSoHeldReferencesSeeTheNewOne) {
    AssetLibrary& library = AssetLibrary::Get();
    AssetRef<Material> material = &library.Add(Material{"test-replaced", {1, 0, 0, 1}, MaterialLook::Matte});
    // The same name serves a material and a clip without a clash, because lookups are made by type
    // as well as by name.
    AssetRef<AudioClip> clip = &library.Add(AudioClip{"test-replaced", 8000, std::vector<float>(4, 0.5f)});
    // Read after the first two additions, so that only the changes below are counted.
    const std::uint64_t revision = library.revision();

    library.Add(Material{"test-replaced", {0, 0, 1, 1}, MaterialLook::Shiny});
    // Growing from 4 to 1000 samples gives the clip new sample storage, yet the AudioClip object
    // itself must keep its address.
    library.Add(AudioClip{"test-replaced", 22050, std::vector<float>(1000, 0.25f)});
    EXPECT_EQ(library.Find<Material>("test-replaced"), material.get());
    EXPECT_EQ(material->look, MaterialLook::Shiny);
    EXPECT_FLOAT_EQ(material->color.z, 1.0f);
    EXPECT_EQ(library.Find<AudioClip>("test-replaced"), clip.get());
    EXPECT_EQ(clip->samples.size(), 1000u);
    EXPECT_FLOAT_EQ(clip->samples.back(), 0.25f);
    EXPECT_EQ(clip.name(), "test-replaced");
    // One step for the material and one for the clip.
    EXPECT_EQ(library.revision(), revision + 2);
    library.Add(Material{"test-new", {}, MaterialLook::Matte});  // a new name is no replacement
    EXPECT_EQ(library.revision(), revision + 2);
}

}  // namespace
