#pragma once
// A level being built: its description, the scene growing on the level frame, the plan's grid
// (which letter stands where, and where that is in the world) and what the plan's walk found for
// the builders after it.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "levels/LevelDescription.h"
#include "levels/SceneJson.h"

namespace game::levels {

// The layer of everything the "Main Camera" draws over the level: HUD, dialogs, intro.
constexpr int kUiLayer = 5;
// The HUD and dialogs stand this high above the level, out of the level camera's view.
constexpr float kUiHeight = 100.0f;

class LevelBuild {
public:
    LevelBuild(const Level& level, json frameScene, std::string frame, std::filesystem::path assetFolder);

    const Level& level;
    json scene;                         // the scene file being built
    const std::string frame;            // the level frame's file, as errors name it
    const std::filesystem::path assetFolder;

    json& objects() { return scene["objects"]; }
    // An object the level frame must have; LevelFileError naming the frame when it has not.
    json& Need(const std::string& path);
    // Adds a root object the level file put at `at`, so that a fault found in it later names that place.
    void AddObject(json object, SourcePos at = {});

    // The plan's grid.
    std::size_t width() const { return width_; }
    std::size_t height() const { return height_; }
    char LetterCharAt(std::size_t row, std::size_t col) const;
    const Letter* LetterAt(std::size_t row, std::size_t col) const;
    bool Walled(std::size_t row, std::size_t col) const;
    // The centre of a plan cell; the plan's middle is the world's origin, north (+z) up.
    json Position(double row, double col, double y) const;
    // A door or breakable wall spans its cell across the way: along x between walls left and right,
    // else along z.
    bool AlongZ(std::size_t row, std::size_t col) const;
    // A wall's own height, else the level's.
    double HeightOf(const Letter& l) const { return l.height > 0 ? l.height : level.wallHeight; }
    // `name`, or "name (n)" for its n-th repeat.
    std::string Unique(const std::string& name);

    // What the plan's walk found.
    struct RosterPlace {
        json at;
        bool awake;           // its melee member starts switched on, whatever the scene's set-up says
        bool hidden = false;  // left out of sight until a rule shows it (the alarm's reinforcements)
        SourcePos from;       // its letter in the plan
    };
    json heroAt;
    std::vector<json> cellMatePoints, policePoints;
    std::map<int, RosterPlace> rosterEnemies;    // slot → where its enemy stands
    std::map<int, std::vector<json>> waypoints;  // slot → its patrol points, in reading order

    // Root object name → where the level file wrote it.
    std::map<std::string, SourcePos> origins;

private:
    std::size_t width_ = 0, height_ = 0;
    std::map<std::string, int> names_;
};

}  // namespace game::levels
