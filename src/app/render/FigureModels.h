#pragma once
// Which model file draws which figure, and the models of a folder read so far (the props' too).
// A figure is an object that plays clips or states (Animation, Animator) over body parts named as FigurePose names them;
// its role (the hero, a guard, the police, a cellmate, a soldier, a zombie, the girl) picks
// `<folder>/<role>.glb`. A model that is missing or cannot be read is reported once, on one
// line naming the file, and the figure goes on drawing its own parts.
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "render/ModelFile.h"

namespace engine {
class GameObject;
}

namespace desktop {

class FigureModels {
public:
    explicit FigureModels(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The model `<folder>/<name>.glb` (a role's, a prop's), read on first use; nothing when it is
    // missing or broken.
    const ModelFile* Find(std::string_view role);
    // Reads the models of `names` not read yet, side by side on worker threads (a level's load
    // waits for them all).
    void ReadAll(std::span<const std::string_view> names);
    // The model file's name for a figure: "hero", "guard", "police", "cellmate", "soldier",
    // "zombie" or "girl", or the look its level casts it in (FigureCasting.h).
    static std::string_view RoleOf(const engine::GameObject& figure);
    // Figures a scene draws as one shape of their own rather than named parts: level 20's hero
    // who climbs the wall ("Main door") and the free man beyond it. They are drawn as the hero.
    static constexpr std::string_view kStandIns[] = {"Main door", "Free man"};
    static bool IsStandIn(std::string_view objectName);
    // Every role a figure can have.
    static constexpr std::string_view kRoles[] = {"hero", "guard", "police", "cellmate", "soldier", "zombie", "girl", "gangster", "marshal"};

private:
    std::unique_ptr<ModelFile> Read(std::string_view name) const;

    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<ModelFile>, std::less<>> models_;  // empty: reported, not there
};

}  // namespace desktop
