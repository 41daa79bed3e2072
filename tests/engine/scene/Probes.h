#pragma once
// Components with a field of every kind, for the scene-file tests.
#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"

namespace scene_test {

using namespace engine;

enum class Mood { Calm, Angry, Asleep };

class Probe : public Behaviour {
public:
    bool flag = false;
    int count = 7;  // a default the files leave alone in some tests
    float speed = 1.5f;
    double precise = 0;
    std::string label = "unset";
    glm::vec2 v2{0};
    glm::vec3 v3{0};
    glm::vec4 v4{0};
    glm::quat turn{1, 0, 0, 0};
    Mood mood = Mood::Calm;
    Ref<GameObject> other;
    Ref<Probe> peer;
    Ref<GameObject> spawn;  // a template
    std::vector<Ref<GameObject>> others;
    std::array<int, 3> table{1, 2, 3};
    std::vector<std::vector<int>> grid;
    AssetRef<Material> material;
    AssetRef<AudioClip> sound;

    static void reflect(Reflection<Probe>& r) {
        r.field("flag", &Probe::flag);
        r.field("count", &Probe::count);
        r.field("speed", &Probe::speed);
        r.field("precise", &Probe::precise);
        r.field("label", &Probe::label);
        r.field("v2", &Probe::v2);
        r.field("v3", &Probe::v3);
        r.field("v4", &Probe::v4);
        r.field("turn", &Probe::turn);
        r.field("mood", &Probe::mood);
        r.field("other", &Probe::other);
        r.field("peer", &Probe::peer);
        r.field("spawn", &Probe::spawn);
        r.field("others", &Probe::others);
        r.field("table", &Probe::table);
        r.field("grid", &Probe::grid);
        r.field("material", &Probe::material);
        r.field("sound", &Probe::sound);
    }
};

// A second class, so references to a component of another type can be checked.
class Marker : public Behaviour {
public:
    int number = 0;
    static void reflect(Reflection<Marker>& r) { r.field("number", &Marker::number); }
};

// Registers the assets the fixtures name; sounds stand in for the audio layer's.
inline void AddTestAssets() {
    AssetLibrary::Get().Add(Material{"TestRed", {1, 0, 0, 1}, MaterialLook::Shiny});
    AssetLibrary::Get().Add(AudioClip{"test_click", 8000, std::vector<float>(80, 0.0f)});
}

}  // namespace scene_test
