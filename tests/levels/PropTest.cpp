// Props of a level file: the plan's prop letters and [[props]] become groups of shapes with a
// collider where they stand in the way, no tags, and faults named at their line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/AssetFolder.h"
#include "levels/LevelChecker.h"
#include "levels/LevelFile.h"
#include "support/LevelErrorCases.h"

namespace {

using game::levels::CheckLevel;
using game::ExpandLevelText;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

const fs::path kAssets = engine::DefaultAssetFolder();

const json* FindRoot(const json& scene, const std::string& name) {
    for (const json& o : scene["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

bool HasCollider(const json& o) {
    for (const json& c : o.value("components", json::array()))
        if (c["type"] == "BoxCollider") return true;
    return false;
}

const char* kCell = R"(
[legend]
"b" = { kind = "prop", prop = "bunk", floor = "cell" }
"t" = { kind = "prop", prop = "toilet", turn = 45 }
"l" = { kind = "prop", prop = "lamp" }

[plan]
rows = '''
######
#b,,,#
#,H,b#
#t.l.#
######
'''

[[props]]
prop = "watch tower"
at = [-2.5, 3]
base = -10
scale = [1, 2, 1]
)";

TEST(PropTest, PropsStandWhereTheFilePutsThemTurnedToTheirWall) {
    const json scene = ExpandLevelText(kCell, "props.toml", kAssets);
    // Backs to the north wall and to the east wall; a given turn wins over the wall beside it.
    const json& west = *FindRoot(scene, "Bunk");
    const json& east = *FindRoot(scene, "Bunk (1)");
    EXPECT_FALSE(west.contains("rotation"));
    EXPECT_EQ(east["rotation"], json({0, 90, 0}));
    EXPECT_EQ(FindRoot(scene, "Toilet")->at("rotation"), json({0, 45, 0}));
    // In the way: a collider, and never a tag the rules could look up.
    for (const json* o : {&west, FindRoot(scene, "Toilet")}) {
        EXPECT_TRUE(HasCollider(*o));
        EXPECT_FALSE(o->contains("tag"));
    }
    // A lamp hangs under the ceiling, out of the way.
    const json& lamp = *FindRoot(scene, "Ceiling lamp");
    EXPECT_FALSE(HasCollider(lamp));
    for (const json& part : lamp["children"]) EXPECT_GT(part["position"][1].get<double>(), 2.4);
    // The cell's floor runs on under the bunks: one strip for the first row.
    EXPECT_EQ(FindRoot(scene, "Cell floor")->at("scale")[0].get<double>(), 8.0);
    // [[props]] stand anywhere, at their own height and size.
    const json& tower = *FindRoot(scene, "Watch tower");
    EXPECT_EQ(tower["position"], json({1.0, -10.0, 9.0}));
    EXPECT_EQ(tower["scale"], json({1.0, 2.0, 1.0}));
}

// A prop that fills the only way through shuts it for the hero as a wall would.
TEST(PropTest, APropInTheWayKeepsTheHeroFromWhatLiesBeyond) {
    const auto check = [](const std::string& middle) {
        const fs::path file = fs::path(::testing::TempDir()) / "blocked.toml";
        std::ofstream(file) << "[legend]\n\"x\" = { kind = \"prop\", prop = \"crates\" }\n"
                               "\"l\" = { kind = \"prop\", prop = \"lamp\" }\n[plan]\nrows = '''\n#######\n#H." +
                                   middle + ".K#\n#######\n'''\n";
        return CheckLevel(file, kAssets).faults;
    };
    EXPECT_THAT(check("l"), ElementsAre());
    EXPECT_THAT(check("x"), ElementsAre(HasSubstr("the hero cannot walk to \"Key\"")));
}

TEST(PropTest, BadPropsNameTheLineAndTheFault) {
    const std::string plan = "\n[plan]\nrows = '''\n###\n#H#\n###\n'''\n";
    testkit::ExpectLevelErrors({
        {"[legend]\n\"b\" = { kind = \"prop\", prop = \"sofa\" }\n" + plan, "bad.toml:2:31: legend \"b\": unknown prop \"sofa\" (bunk, bed"},
        {"[legend]\n\"b\" = { kind = \"prop\" }\n" + plan, "bad.toml:2:7: legend \"b\": a prop needs a \"prop\""},
        {"[legend]\n\"w\" = { kind = \"wall\", turn = 90 }\n" + plan, "bad.toml:2:31: legend \"w\": \"turn\" is for a prop"},
        {"[legend]\n\"b\" = { kind = \"prop\", prop = \"bed\", floor = \"lava\" }\n" + plan, "bad.toml:2:46: legend \"b\": \"floor\" is \"floor\" or \"cell\""},
        {"[legend]\n\"b\" = { kind = \"prop\", prop = \"bed\", turn = 400 }\n" + plan, "\"turn\" must be from -360 to 360"},
        {"[[props]]\nprop = \"desk\"\n" + plan, "bad.toml:1:1: a prop of [[props]] needs \"at\" = [row, column]"},
        {"[[props]]\nprop = \"desk\"\nat = [1, 2, 3]\n" + plan, "bad.toml:3:6: a prop's \"at\" is 2 numbers from -1000 to 1000"},
        {"[[props]]\nprop = \"desk\"\nat = [1, nan]\n" + plan, "bad.toml:3:6: a prop's \"at\" is 2 numbers"},
        {"[[props]]\nprop = \"sofa\"\nat = [1, 1]\n" + plan, "bad.toml:2:8: unknown prop \"sofa\""},
        {"[[props]]\nat = [1, 1]\n" + plan, "bad.toml:1:1: a prop of [[props]] needs a \"prop\""},
        {"[[props]]\nprop = \"desk\"\nat = [1, 1]\ncolour = 1\n" + plan, "bad.toml:4:10: unknown key \"colour\""},
        {"[[props]]\nprop = \"desk\"\nat = [1, 1]\nscale = [1, 0, 1]\n" + plan, "bad.toml:4:9: a prop's \"scale\" is 3 numbers"},
        {"props = 3\n" + plan, "bad.toml:1:9: [[props]] are tables"},
    }, kAssets);
}

}  // namespace
