/*
 * Turns a figure's tag, name and level into a model name, and keeps one loaded model, or a null
 * for a failed one, under each name asked for. Find loads a single model on demand, while ReadAll
 * fills the same map ahead of time so that later calls to Find need not touch the disk.
 */
#include "render/FigureModels.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <iterator>

#include "engine/GameObject.h"
#include "render/FigureCasting.h"

namespace desktop {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

}  // namespace

std::string_view FigureModels::RoleOf(const engine::GameObject& figure) {
    const std::string_view name = figure.name(), tag = figure.tag();
    if (tag == "Player" || IsStandIn(name) || name == "hero stand-in") return "hero";  // the stand-in: his figure in the intro
    // The level's casting goes before the general rules: a "PoliceMan" in scene 18 becomes
    // "marshal", not "police".
    if (const std::string_view look = CastLookOf(figure); !look.empty()) return look;
    if (tag == "PoliceMan" || StartsWith(name, "Police")) return "police";
    // Leaving out the first letter matches both "Cellmate" and "cellmate".
    if (tag == "CellMate" || Contains(name, "ellmate") || Contains(name, "ellMate")) return "cellmate";
    if (tag == "Gunman" || StartsWith(name, "Gunman") || StartsWith(name, "Soldier")) return "soldier";
    if (StartsWith(name, "Zombie")) return "zombie";
    if (StartsWith(name, "Girl")) return "girl";
    return "guard";
}

bool FigureModels::IsStandIn(std::string_view objectName) {
    return std::find(std::begin(kStandIns), std::end(kStandIns), objectName) != std::end(kStandIns);
}

const ModelFile* FigureModels::Find(std::string_view role) {
    if (const auto it = models_.find(role); it != models_.end()) return it->second.get();
    // A null is stored as well, so a failed file is neither tried nor reported again. Models are
    // held by pointer and not removed, so a returned address stays good as the map grows.
    return models_.emplace(std::string(role), Read(role)).first->second.get();
}

void FigureModels::ReadAll(std::span<const std::string_view> names) {
    std::map<std::string_view, std::future<std::unique_ptr<ModelFile>>> reading;
    // The workers only run Read, which leaves models_ alone; the map is changed on the calling
    // thread, so it needs no lock.
    for (std::string_view name : names)
        if (!models_.contains(name) && !reading.contains(name))
            reading.emplace(name, std::async(std::launch::async, [this, name] { return Read(name); }));
    for (auto& [name, model] : reading) models_.emplace(std::string(name), model.get());
}

std::unique_ptr<ModelFile> FigureModels::Read(std::string_view name) const {
    const std::filesystem::path file = folder_ / (std::string(name) + ".glb");
    if (!std::filesystem::exists(file)) {
        std::fprintf(stderr, "%s: no such model; drawing it from its own parts\n", file.string().c_str());
    } else if (ModelLoad load = ModelFile::Load(file.string()); load.model) {
        return std::make_unique<ModelFile>(std::move(*load.model));
    } else {
        std::fprintf(stderr, "%s; drawing it from its own parts\n", load.error.c_str());
    }
    return nullptr;
}

}  // namespace desktop
