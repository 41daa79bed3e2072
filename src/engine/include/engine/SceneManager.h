#pragma once
// Scene loading. Scenes are addressed by their index in the build order or by name. A load is
// carried out at the start of the next frame; when several are requested in one frame the last
// wins. Every request is logged.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

struct SceneEntry {
    int index = 0;
    std::string name;
    SceneBuilder build;  // fills a fresh scene; scene files provide one too
};

class SceneManager {
public:
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static int activeSceneIndex();
    static std::string activeSceneName();
    static int sceneCountInBuildSettings();
};

}  // namespace engine
