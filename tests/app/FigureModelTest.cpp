// The figures' and props' model files: each figure has the parts and plays every clip the game
// names, each prop has the nodes the game looks for; a broken file is refused with one line
// naming it; a plain box in a figure's or prop's place still draws and plays.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/FigurePose.h"
#include "render/FigureModels.h"
#include "render/ModelFile.h"
#include "render/PropModels.h"

namespace {

namespace fs = std::filesystem;
using desktop::ClipWeight;
using desktop::ModelFile;
using nlohmann::json;

// Every clip and state pose the animation controllers name.
std::vector<std::string> NamesTheGamePlays() {
    // Names are kept with their repeats, so one clip listed by two controllers appears twice. The
    // path is relative, so the test must run from the folder that holds assets; a missing folder
    // makes the iterator throw.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("assets/controllers")) {
        std::ifstream in(entry.path());
        const json controller = json::parse(in);
        for (const auto& clip : controller.value("clips", json::array())) names.push_back(clip.at("name"));
        // A state that carries a "pose" plays that, not a clip of its own name, so the pose wins;
        // a state with neither key makes at() throw and fails the test.
        for (const auto& state : controller.value("states", json::array()))
            names.push_back(state.contains("pose") ? state.at("pose") : state.at("name"));
    }
    return names;
}

// The joint's matrix carries a point given in rest coordinates to where the pose puts it; w is 1
// so the translation counts. A negative joint becomes a huge index after the cast, and at() throws
// instead of reading outside the list.
glm::vec3 Posed(const std::vector<glm::mat4>& joints, int joint, glm::vec3 restPoint) {
    return glm::vec3(joints.at(static_cast<std::size_t>(joint)) * glm::vec4(restPoint, 1.0f));
}

TEST(FigureModelTest, EveryFigureHasTheGamesPartsAndPlaysEveryClipTheGameNames) {
    const std::vector<std::string> names = NamesTheGamePlays();
    // Without this floor, an empty or renamed controllers folder would leave the name loop below
    // with nothing to check, and the test would pass.
    ASSERT_GT(names.size(), 20u);
    for (std::string_view role : desktop::FigureModels::kRoles) {
        SCOPED_TRACE(role);
        desktop::ModelLoad load = ModelFile::Load("assets/models/" + std::string(role) + ".glb");
        ASSERT_TRUE(load.model) << load.error;
        const ModelFile& model = *load.model;
        for (const char* part : engine::FigurePose::kPartNames) EXPECT_GE(model.JointOf(part), 0) << part;
        // FindClip falls back to a clip of like motion, as the cases of
        // GameNamesFindTheirClipsByNameThenByMotion show, so this asks that something plays for
        // the name and not that a clip bears it exactly.
        for (const std::string& name : names) EXPECT_NE(model.FindClip(name), nullptr) << name;

        // The clips move the skeleton: a walk swings the legs apart, a death lays the head down
        // and a punch reaches the right fist forward (the game's +z) on the figure's right (+x).
        const int head = model.JointOf("Head"), leftLeg = model.JointOf("LeftLeg"), rightArm = model.JointOf("RightArm");
        std::vector<glm::mat4> rest, pose;
        // An empty clip list gives the rest pose, the baseline for the movements measured below.
        model.Pose({}, rest);
        const glm::vec3 headRest = Posed(rest, head, {0, 1.85f, 0}), footRest = Posed(rest, leftLeg, {-0.12f, 0.1f, 0});
        ClipWeight walk[] = {{model.FindClip("walk"), 0.25f, 1.0f}};
        model.Pose(walk, pose);
        // The distance from rest is measured and not a direction, so the leg may swing forward or
        // back.
        EXPECT_GT(glm::distance(Posed(pose, leftLeg, {-0.12f, 0.1f, 0}), footRest), 0.2f);
        ClipWeight death[] = {{model.FindClip("death"), 1.0f, 1.0f}};
        model.Pose(death, pose);
        // The rest height is checked too, so that the low head after the death is a real fall:
        // from above 1.6 to below 0.6 is a drop of more than 1.
        EXPECT_GT(headRest.y, 1.6f);
        EXPECT_LT(Posed(pose, head, {0, 1.85f, 0}).y, 0.6f);
        ClipWeight punch[] = {{model.FindClip("punch"), 0.5f, 1.0f}};
        model.Pose(punch, pose);
        // The fist's point is given at z 0, so the reach beyond 0.4 has to come from the punch.
        const glm::vec3 fist = Posed(pose, rightArm, {0.29f, 1.0f, 0});
        EXPECT_GT(fist.z, 0.4f);
        EXPECT_GT(fist.x, 0.0f);
    }
}

TEST(FigureModelTest, EveryPickupHasAModelNamedAsTheLevelsNameIt) {
    for (std::string_view prop : desktop::kPickups) {
        SCOPED_TRACE(prop);
        desktop::ModelLoad load = ModelFile::Load("assets/models/" + std::string(prop) + ".glb");
        ASSERT_TRUE(load.model) << load.error;
        EXPECT_TRUE(load.model->HasNode(prop));
        // A plain box takes 12 triangles, 36 indices, as WriteBox below lays them out; a pickup
        // must have more shape than that.
        EXPECT_GT(load.model->indices().size(), 36u);
    }
    // A copy's number in brackets is dropped and case is ignored, so "Cash (11)" and "cash" both
    // give "Cash". An unclosed bracket is no copy number, so "Rod (x" gives an empty name, as does
    // any object that is no pickup.
    struct Case {
        const char* objectName;
        const char* model;
    } cases[] = {{"Rod", "Rod"}, {"Key (2)", "Key"}, {"cash", "Cash"}, {"Cash (11)", "Cash"}, {"Door", ""}, {"Rod (x", ""}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(desktop::PickupOf(c.objectName), c.model) << c.objectName;
}

// The props' models: every file of the table reads, keeps to a phone's vertex budget, and has the
// nodes the game uses: the moving parts it follows, a door's hinge side and a lamp's light.
TEST(FigureModelTest, EveryPropModelHasTheNodesTheGameUses) {
    // rfind with position 0 tries a match only at the start of the name, so a glow node may carry
    // a suffix after the prefix.
    const auto hasNodeStarting = [](const ModelFile& model, std::string_view prefix) {
        return std::any_of(model.nodes().begin(), model.nodes().end(),
                           [&](const desktop::ModelNode& n) { return n.name.rfind(prefix, 0) == 0; });
    };
    // Several rows may share one model; the set loads and checks each file once.
    std::set<std::string_view> files;
    for (const desktop::PropModel& row : desktop::PropModelTable()) files.insert(row.model);
    for (std::string_view file : files) {
        SCOPED_TRACE(file);
        desktop::ModelLoad load = ModelFile::Load("assets/models/" + std::string(file) + ".glb");
        ASSERT_TRUE(load.model) << load.error;
        EXPECT_LT(load.model->vertices().size(), 6000u);
        for (std::string_view node : desktop::MovingNodesOf(file)) EXPECT_TRUE(load.model->HasNode(node)) << node;
        // "Door" matches anywhere in the file name, but the gate only by its full name, so
        // GatePost is not asked for a hinge. A new door model whose name holds "Door" comes under
        // this rule by itself.
        if (file.find("Door") != std::string_view::npos || file == "Gate") {
            EXPECT_TRUE(load.model->HasNode(desktop::kHingeNode));
        }
        if (file.find("Lamp") != std::string_view::npos || file == "Floodlight" || file == "GatePost") {
            EXPECT_TRUE(hasNodeStarting(*load.model, desktop::kGlowNode));
        }
    }
    // The vehicles' wheels turn about their own z as they drive: each wheel node of the model is a
    // wheel of each template drawn with it, turned so that its own z runs across the vehicle.
    const std::pair<const char*, const char*> vehicles[] = {
        {"TrafficCar", "Car"}, {"YardCar", "Car"}, {"ParkedCar", "Car"}, {"DrivableCar", "Car"}, {"Bike", "Bike"}};
    // The first name is the template's file and the second the model's: four templates share the
    // one Car model, so renaming a wheel node in it means renaming the wheel in all four.
    for (const auto& [name, model] : vehicles) {
        SCOPED_TRACE(name);
        std::ifstream file(std::string("assets/templates/") + name + ".json");
        const nlohmann::json vehicle = nlohmann::json::parse(file);
        // With no moving nodes the loop below would check nothing and still pass.
        ASSERT_FALSE(desktop::MovingNodesOf(model).empty());
        for (std::string_view node : desktop::MovingNodesOf(model)) {
            const auto& parts = vehicle.at("children");
            const auto wheel = std::find_if(parts.begin(), parts.end(), [&](const nlohmann::json& p) { return p.value("name", "") == node; });
            ASSERT_NE(wheel, parts.end()) << node;
            // A quarter turn about y brings the wheel's own z onto the vehicle's x axis, so
            // turning about z rolls the wheel. The comparison is exact: an equivalent rotation
            // written with other numbers fails.
            EXPECT_EQ(wheel->at("rotation"), nlohmann::json({0, 90, 0})) << node;
        }
    }
    // The order of the list matters here: "Fighter" has to come first, while "Rotor" may stand
    // anywhere in it.
    EXPECT_EQ(desktop::MovingNodesOf("Helicopter").front(), "Fighter");
    EXPECT_TRUE(std::count(desktop::MovingNodesOf("Helicopter").begin(), desktop::MovingNodesOf("Helicopter").end(), "Rotor"));

    // Name and material choose the row together: "Lock door" is LockedCellDoor in Bars but
    // LockedDoor in Steel. A trailing digit may matter too, as Turret and Turret1 get different
    // models while Car3 is a plain Car. A null model means that no row may match, as for the
    // pickup "Rod".
    struct Case {
        const char* objectName;
        const char* material;
        const char* model;
    } cases[] = {
        {"Bunk (3)", "Steel", "Bunk"},     {"Lock door", "Bars", "LockedCellDoor"}, {"Lock door", "Steel", "LockedDoor"},
        {"Room 104 wall", "Brick", "BreakableWall"}, {"Helicopter", "", "Helicopter"}, {"Car3", "Red", "Car"},
        {"Turret", "Steel", "LauncherHead"}, {"Turret1", "Steel", "Turret"},      {"Stair flight (2)", "DarkConcrete", "Stairs"},
        {"Target2", "Red", "Target"},     {"Fan1", "Steel", "Fan"},
        {"Wall", "Brick", nullptr},       {"Rod", "Rod", nullptr},                  {"Bunk (x", "", nullptr},
    };
    for (const Case& c : cases) {
        const desktop::PropModel* row = desktop::FindPropModel(c.objectName, c.material);
        // Both sides are compared as present or absent first, so an unexpected row fails as surely
        // as a missing one and null is never dereferenced.
        ASSERT_EQ(row != nullptr, c.model != nullptr) << c.objectName;
        if (row) {
            EXPECT_EQ(row->model, c.model) << c.objectName;
        }
    }
}

TEST(FigureModelTest, GameNamesFindTheirClipsByNameThenByMotion) {
    desktop::ModelLoad load = ModelFile::Load("assets/models/hero.glb");
    ASSERT_TRUE(load.model) << load.error;
    // Case, spaces and misspellings are bridged: "Punch 2" finds "punch2", "walk2" falls back to
    // "walk", "dieforward" goes to "death" and "cuting" to "cut". A name that fits no motion ends
    // at "idle", so a figure with clips still has something to play.
    struct Case {
        const char* gameName;
        const char* clip;
    } cases[] = {
        {"idle", "idle"},       {"Punch 2", "punch2"}, {"kick 2", "kick2"}, {"Kick 1", "kick"},  {"walk2", "walk"},
        {"Fire_standing", "fire"}, {"dieforward", "death"}, {"climbstop", "climb"}, {"cuting", "cut"}, {"Hit", "hit"},
        {"jumpStand", "jump"},  {"something else", "idle"},
    };
    for (const Case& c : cases) {
        const desktop::ModelClip* clip = load.model->FindClip(c.gameName);
        ASSERT_NE(clip, nullptr) << c.gameName;
        EXPECT_EQ(clip->name, c.clip) << c.gameName;
    }
}

// A .glb of one JSON chunk and one binary chunk.
void WriteGlb(const fs::path& path, json document, const std::vector<std::uint8_t>& binary) {
    // The length recorded is that of the bytes before padding. The document is taken by value, so
    // the caller's copy stays without this entry.
    document["buffers"] = json::array({{{"byteLength", binary.size()}}});
    std::string text = document.dump();
    // Chunks in a .glb are aligned to 4 bytes, the text filled with spaces so that it stays valid
    // JSON: 10 bytes become (10 + 3) / 4 * 4 = 12, and 12 stay 12.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    std::vector<std::uint8_t> bin = binary;
    bin.resize((bin.size() + 3) / 4 * 4, 0);
    auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    std::ofstream out(path, std::ios::binary);
    u32(out, 0x46546C67);
    u32(out, 2);
    // The total is the 12-byte header plus an 8-byte head and the padded content for each chunk,
    // so both must be padded before this line. With 400 bytes of text and 168 of binary it is 12 +
    // 8 + 400 + 8 + 168 = 596.
    u32(out, static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + bin.size()));
    u32(out, static_cast<std::uint32_t>(text.size()));
    u32(out, 0x4E4F534A);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    u32(out, static_cast<std::uint32_t>(bin.size()));
    u32(out, 0x004E4942);
    out.write(reinterpret_cast<const char*>(bin.data()), static_cast<std::streamsize>(bin.size()));
}

// A unit box on a node lifted by half a unit and moved to the file's +x, no skeleton, no clips;
// `vertexCount` and `lastIndex` spoil it when they are wrong.
void WriteBox(const fs::path& path, int vertexCount = 8, std::uint16_t lastIndex = 7) {
    std::vector<std::uint8_t> bin;
    auto put = [&](const void* p, std::size_t n) { bin.insert(bin.end(), static_cast<const std::uint8_t*>(p), static_cast<const std::uint8_t*>(p) + n); };
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner's sides: bit 0 is x, bit 1 is y and bit 2 is z, so corner
        // 5 is (0.5, -0.5, 0.5).
        const float v[3] = {(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
        put(v, sizeof v);
    }
    std::vector<std::uint16_t> indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                          2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, lastIndex};
    put(indices.data(), indices.size() * 2);
    // The views match the bytes put above: 8 corners of 3 floats are 96 bytes, and 36 two-byte
    // indices are the 72 after them. `vertexCount` changes only the count that is claimed, never
    // the bytes, so 5000 asks for 60000 bytes of a 96-byte view.
    const json document = {
        {"asset", {{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", {{{"nodes", {0}}}}},
        {"nodes", {{{"name", "Box"}, {"mesh", 0}, {"translation", {1.0, 0.5, 0.0}}}}},
        {"meshes", {{{"primitives", {{{"attributes", {{"POSITION", 0}}}, {"indices", 1}}}}}}},
        {"accessors",
         {{{"bufferView", 0}, {"componentType", 5126}, {"count", vertexCount}, {"type", "VEC3"},
           {"min", {-0.5, -0.5, -0.5}}, {"max", {0.5, 0.5, 0.5}}},
          {{"bufferView", 1}, {"componentType", 5123}, {"count", indices.size()}, {"type", "SCALAR"}}}},
        {"bufferViews", {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 96}}, {{"buffer", 0}, {"byteOffset", 96}, {"byteLength", 72}}}},
    };
    WriteGlb(path, document, bin);
}

fs::path TempFolder(const std::string& name) {
    // The process id keeps test programs running side by side out of each other's folders, and the
    // folder is emptied first in case an earlier run left files. Callers remove it themselves.
    const fs::path folder = fs::temp_directory_path() / ("cellbreak-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

TEST(FigureModelTest, APlainBoxLoadsAsOneRigidPartWithNoClips) {
    const fs::path box = TempFolder("box") / "box.glb";
    WriteBox(box);
    desktop::ModelLoad load = ModelFile::Load(box.string());
    ASSERT_TRUE(load.model) << load.error;
    EXPECT_EQ(load.model->vertices().size(), 8u);
    // A node without a skeleton still counts as one joint, and its placement comes out as that
    // joint's matrix.
    EXPECT_EQ(load.model->jointCount(), 1u);
    EXPECT_TRUE(load.model->clips().empty());
    // The fallback by motion needs a clip to fall back on; with none the answer is null, which
    // callers have to expect.
    EXPECT_EQ(load.model->FindClip("walk"), nullptr);
    std::vector<glm::mat4> joints;
    load.model->Pose({}, joints);
    ASSERT_EQ(joints.size(), 1u);
    // The file's +x is the game's -x.
    EXPECT_FLOAT_EQ(joints[0][3].x, -1.0f);
    // Column 3 of the matrix is the translation: the node's (1, 0.5, 0) comes out as (-1, 0.5, 0),
    // with only x mirrored.
    EXPECT_FLOAT_EQ(joints[0][3].y, 0.5f);
    // Corner 1 is written at x 0.5, so the vertices are mirrored as well as the nodes.
    EXPECT_FLOAT_EQ(load.model->vertices()[1].position.x, -0.5f);
    fs::remove_all(box.parent_path());
}

TEST(FigureModelTest, BrokenFilesAreRefusedWithOneLineNamingTheFile) {
    const fs::path folder = TempFolder("broken");
    {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // anything loads the file.
        std::ofstream(folder / "garbage.glb") << "this is not a model";
        std::ifstream hero("assets/models/hero.glb", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(hero)), std::istreambuf_iterator<char>());
        // The first third keeps the true header, so the file starts like a good model and then
        // ends before the length it promises.
        std::ofstream(folder / "truncated.glb", std::ios::binary) << bytes.substr(0, bytes.size() / 3);
        WriteBox(folder / "past-buffer.glb", 5000);
        WriteBox(folder / "bad-index.glb", 8, 40);
        // This one is a well-formed container whose only node draws nothing, so it has to be
        // refused for its content.
        WriteGlb(folder / "no-mesh.glb", {{"asset", {{"version", "2.0"}}}, {"nodes", {{{"name", "Empty"}}}}}, {});
    }
    // A file the fuzzer found: its indices are floats far beyond any vertex.
    fs::copy_file("tests/app/model_float_index.glb", folder / "float-index.glb");
    // "missing.glb" is never written: a file that can't be opened must be reported the same way as
    // a damaged one.
    for (const char* name : {"garbage.glb", "truncated.glb", "past-buffer.glb", "bad-index.glb", "no-mesh.glb", "missing.glb",
                             "float-index.glb"}) {
        SCOPED_TRACE(name);
        const std::string path = (folder / name).string();
        desktop::ModelLoad load = ModelFile::Load(path);
        EXPECT_FALSE(load.model);
        EXPECT_EQ(load.error.rfind(path, 0), 0u) << load.error;
        EXPECT_EQ(load.error.find('\n'), std::string::npos) << load.error;
    }
    // Find takes the name without folder or extension and reports a broken file just as it does an
    // absent one, with null.
    desktop::FigureModels models(folder);
    EXPECT_EQ(models.Find("garbage"), nullptr);
    EXPECT_EQ(models.Find("missing"), nullptr);
    fs::remove_all(folder);
}

// The desktop program with every figure's and prop's model replaced by a plain box (and the
// hero's and the cell door's by broken files) plays a joystick level and a roster level (with its
// helicopter) to the end of the run and says which files it could not read.
TEST(FigureModelTest, FiguresAndPropsReplacedByBoxesOrBrokenFilesStillPlay) {
    const fs::path assets = TempFolder("box-assets");
    // Links lend the run the shipped assets without copying them. The path is made absolute
    // because a relative link target is resolved from the link's own folder.
    for (const auto& entry : fs::directory_iterator(fs::absolute("assets")))
        if (entry.path().filename() != "models") fs::create_directory_symlink(entry.path(), assets / entry.path().filename());
    fs::create_directories(assets / "models");
    for (std::string_view role : desktop::FigureModels::kRoles) WriteBox(assets / "models" / (std::string(role) + ".glb"));
    for (const desktop::PropModel& row : desktop::PropModelTable()) WriteBox(assets / "models" / (std::string(row.model) + ".glb"));
    // These come after the loops on purpose: opening the stream truncates the box already written
    // under the same name.
    std::ofstream(assets / "models" / "hero.glb") << "broken";
    std::ofstream(assets / "models" / "CellDoor.glb") << "broken";
    for (const char* scene : {"3", "4"}) {
        SCOPED_TRACE(scene);
        const fs::path log = assets / (std::string("run-") + scene + ".txt");
        const fs::path home = assets / "home";
        // The settings and data folders point into the temporary one, so the run neither reads nor
        // changes the player's own. Both output streams go to the log, where the messages about
        // unread files are looked for.
        const std::string command = "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 CELLBREAK_ASSETS='" +
                                    assets.string() + "' XDG_CONFIG_HOME='" + (home / "config").string() + "' XDG_DATA_HOME='" +
                                    (home / "data").string() + "' '" CELLBREAK_BINARY "' --scene " + scene +
                                    " --fixed-time --frames 40 --screenshot '" + (assets / "shot.png").string() + "' > '" +
                                    log.string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(log);
        const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(output.find("models/hero.glb: not a glTF model"), std::string::npos) << output;
        EXPECT_NE(output.find("models/CellDoor.glb: not a glTF model"), std::string::npos) << output;
        EXPECT_TRUE(fs::exists(assets / "shot.png"));
    }
    // remove_all deletes the links themselves and does not follow them, so the shipped assets
    // stay.
    fs::remove_all(assets);
}

}  // namespace
