#include "levels/LevelChecker.h"

#include <map>
#include <optional>
#include <utility>

#include "core/BuildOrder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Simulation.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"
#include "levels/Autoplay.h"
#include "levels/PlanGrid.h"
#include "levels/SceneJson.h"
#include "levels/LevelFile.h"
#include "menus/SceneLink.h"

namespace game::levels {

using namespace engine;

namespace {

// A level file that is no scene of the build order is checked as this one.
constexpr int kTrialScene = 1000;

// What the rules look up by path: whether it is there, its tag, and whether it shows at the start.
struct Need {
    const char* path;
    const char* tag;    // "" for any
    bool shownAtStart;
};
constexpr Need kNeeds[] = {
    {"Main Camera", "MainCamera", true},   // the dialogs, the countdown and the spawners
    {"Player", "Player", false},           // the hero, shown by "play"
    {"Level camera", "", true},
    {"dialogs/MD/play", "", true},         // the mission dialog's button that starts the level
    {"controllers/pause", "", false},      // the pause button, shown by "play"
    {"hud/kills", "", true},
};

void CheckNeeds(const ExpandedLevel& expanded, LevelErrors& errors) {
    json scene = expanded.scene;
    for (const Need& need : kNeeds) {
        const json* o = At(scene, need.path);
        if (!o) {
            errors.Add({}, "the scene has no \"" + std::string(need.path) + "\", which the rules look up");
            continue;
        }
        if (*need.tag && o->value("tag", "") != need.tag)
            errors.Add({}, "\"" + std::string(need.path) + "\" must be tagged \"" + need.tag + "\"");
        if (o->value("active", true) != need.shownAtStart)
            errors.Add({}, "\"" + std::string(need.path) + "\" must be " + (need.shownAtStart ? "shown" : "hidden") + " at the start");
    }
    // A hero reference the file names itself must name an object of the level.
    for (auto& [field, at] : expanded.level.heroRefsAt) {
        const std::string& name = expanded.level.heroRefs.at(field);
        if (!HasObject(scene["objects"], name)) errors.Add(at, "[hero] " + field + " names \"" + name + "\", which the level does not have");
    }
}

// Faults the scene loader finds, at most, before the checker gives up.
constexpr int kMostBuildFaults = 20;

// The root object a scene loader's fault names ("...: object \"root/child\", ..."); "" for none.
std::string FaultyRoot(const std::string& fault) {
    const std::string lead = ": object \"";
    const std::size_t start = fault.find(lead);
    if (start == std::string::npos) return "";
    const std::size_t from = start + lead.size(), end = fault.find_first_of("/\"", from);
    return end == std::string::npos ? "" : fault.substr(from, end - from);
}

// Takes the root object named `name` out of the scene; false when it has none.
bool LeaveOut(json& scene, const std::string& name) {
    json& objects = scene["objects"];
    for (auto it = objects.begin(); it != objects.end(); ++it)
        if (it->value("name", it->value("template", "")) == name) {
            objects.erase(it);
            return true;
        }
    return false;
}

// The scene index the build order gives `file`, if any.
std::optional<int> BuildOrderIndex(const std::filesystem::path& file, const std::filesystem::path& assetFolder) {
    try {
        const auto order = assetFolder / "build.json";
        for (const BuildOrderEntry& e : ParseBuildOrder(ReadTextFile(order), order.string())) {
            std::error_code ec;
            if (std::filesystem::equivalent(assetFolder / e.file, file, ec)) return e.index;
        }
    } catch (const SceneFileError&) {
    }
    return std::nullopt;
}

// The scenes a level's dialog buttons load (the next level, the level selection, the main menu)
// when it is a scene of the build order, and those of every scene link an object of it carries.
void CheckSceneLoads(Engine& engine, const ExpandedLevel& expanded, std::optional<int> index, LevelErrors& errors) {
    for (int target : {index.value_or(0) + 1, static_cast<int>(scenes::kLevelSelection), static_cast<int>(scenes::kMainMenu)})
        if (index && !engine.FindScene(target))
            errors.Add({}, "the level's buttons load scene " + std::to_string(target) + ", which the build order does not have");
    for (auto& object : engine.scene()->objects()) {
        auto link = object->GetComponent<SceneLink>();
        if (!link) continue;
        const bool real = link->sceneName.empty() ? engine.FindScene(link->sceneIndex) != nullptr
                                                  : engine.FindScene(link->sceneName) != nullptr;
        if (real) continue;
        auto origin = expanded.origins.find(object->transform().root().gameObject().name());
        const std::string target = link->sceneName.empty() ? std::to_string(link->sceneIndex) : "\"" + link->sceneName + "\"";
        errors.Add(origin != expanded.origins.end() ? origin->second : SourcePos{},
                   "\"" + object->name() + "\" loads scene " + target + ", which the build order does not have");
    }
}

bool IsGoal(Kind kind) { return kind == Kind::Pickup || kind == Kind::Door || kind == Kind::Breakable; }

// The hero walks over the navigation mesh of the level's walls alone (every door and breakable wall
// open, every pickup taken, every foe gone) to each pickup, door and breakable wall.
void CheckReach(const ExpandedLevel& expanded, Scene& scene, LevelErrors& errors) {
    Navigation* navigation = Navigation::Find();
    if (!navigation || !navigation->isBuilt()) return errors.Add({}, "the level has no navigation mesh");
    const Level& level = expanded.level;
    const PlanGrid grid(level);
    std::map<std::pair<std::size_t, std::size_t>, Kind> cells;  // file line and column → the kind there
    std::vector<std::pair<std::size_t, std::size_t>> goals;
    json heroAt;
    for (std::size_t row = 0; row < grid.height(); ++row)
        for (std::size_t col = 0; col < grid.width(); ++col) {
            const Letter* l = grid.LetterAt(row, col);
            if (!l) continue;
            const SourcePos at = level.CellAt(row, col);
            cells[{at.line, at.column}] = l->kind;
            if (l->kind == Kind::Hero) heroAt = grid.Position(double(row), double(col), 0);
            if (IsGoal(l->kind)) goals.emplace_back(row, col);
        }
    for (auto& object : scene.objects()) {
        if (object->transform().parent()) continue;
        auto origin = expanded.origins.find(object->name());
        if (origin == expanded.origins.end()) continue;
        auto cell = cells.find({origin->second.line, origin->second.column});
        if (cell != cells.end() && cell->second != Kind::Wall && cell->second != Kind::Prop) object->SetActive(false);
    }
    navigation->Build(scene);
    auto vec = [](const json& p) { return glm::vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>()); };
    for (auto [row, col] : goals)
        if (!navigation->Connected(vec(heroAt), vec(grid.Position(double(row), double(col), 0)), level.tile))
            errors.Add(level.CellAt(row, col), "the hero cannot walk to \"" + grid.LetterAt(row, col)->name + "\" on the navigation mesh");
}

void CheckPlay(Simulation& sim, int index, LevelErrors& errors, std::string& played) {
    const autoplay::Plan* plan = autoplay::WinningPlan(index);
    if (!plan) return errors.Add({}, "no autoplay plan wins scene " + std::to_string(index) + " (src/levels/StoryPlans.h)");
    const autoplay::PlayResult result = autoplay::PlayLevel(sim, index, *plan);
    played = errors.file() + ": the autoplay bot " + (result.end == autoplay::PlayResult::End::Success ? "won" : "played") +
             " it in " + std::to_string(static_cast<int>(result.took)) + " s of its " + std::to_string(static_cast<int>(result.limit)) + " s";
    if (result.end != autoplay::PlayResult::End::Success)
        errors.Add({}, "the autoplay bot did not win the level (" + result.where + ")");
    else if (result.took >= result.limit)
        errors.Add({}, "the autoplay bot won the level only after its time limit (" + result.where + ")");
}

}  // namespace

CheckResult CheckLevel(const std::filesystem::path& file, const std::filesystem::path& assetFolder, CheckOptions options) {
    LevelErrors errors(file.string());
    ExpandedLevel expanded;
    try {
        expanded = ExpandLevelAt(file, assetFolder);
    } catch (const LevelFileError& e) {
        return {e.lines(), ""};
    }
    CheckNeeds(expanded, errors);

    Simulation sim;
    RegisterBuildOrder(sim.engine(), assetFolder);
    const std::optional<int> inOrder = BuildOrderIndex(file, assetFolder);
    const int index = inOrder.value_or(kTrialScene);
    // The scene loader stops at the first faulty object: each faulty root object is left out in
    // turn and the scene built again, so that the faults of the others are found too.
    ExpandedLevel trial = expanded;
    std::vector<std::string> buildFaults;
    sim.engine().AddScene({index, file.stem().string(), [&](Scene& scene) {
                               try {
                                   BuildExpandedLevel(scene, trial);
                               } catch (const LevelFileError& e) {
                                   buildFaults = e.lines();
                                   throw;
                               }
                           }});
    bool faulty = false;
    for (int tries = 0; tries < kMostBuildFaults; ++tries) {
        buildFaults.clear();
        sim.LoadScene(index);
        if (buildFaults.empty()) break;
        faulty = true;
        const std::string root = FaultyRoot(buildFaults.front());
        auto origin = expanded.origins.find(root);
        for (const std::string& line : buildFaults) errors.AddLine(line, origin != expanded.origins.end() ? origin->second : SourcePos{});
        if (root.empty() || !LeaveOut(trial.scene, root)) break;
    }
    Scene* scene = sim.engine().scene();
    if (faulty || !scene || scene->buildIndex() != index) {
        if (!faulty) errors.Add({}, "the scene did not build");
        return {errors.Lines(), ""};
    }
    CheckSceneLoads(sim.engine(), expanded, inOrder, errors);
    CheckReach(expanded, *scene, errors);
    // The bot plays a fresh load of the level.
    if (options.play && !inOrder) errors.Add({}, "only a level of the build order can be played: its plan is kept by scene");
    std::string played;
    if (options.play && inOrder) CheckPlay(sim, index, errors, played);
    return {errors.Lines(), played};
}

}  // namespace game::levels
