// Feeds the scene loader arbitrary bytes: it must refuse bad files with an error, never crash.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/Simulation.h"
#include "engine/assets/Assets.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneFile.h"

using namespace engine;

namespace {

// Two values are enough to give the probe an enum member next to its numbers, strings, vectors and
// references.
enum class FuzzMood { A, B };

// Fields of every kind for the loader to fill.
class FuzzProbe : public Behaviour {
public:
    bool b = false;
    int i = 0;
    float f = 0;
    double d = 0;
    std::string s;
    glm::vec2 v2{0};
    glm::vec3 v3{0};
    glm::vec4 v4{0};
    glm::quat q{1, 0, 0, 0};
    FuzzMood mood = FuzzMood::A;
    Ref<GameObject> object;
    // A reference to the probe's own type, so input can try to link probes to each other.
    Ref<FuzzProbe> peer;
    std::vector<Ref<Transform>> transforms;
    // Fixed at two floats, unlike the growable lists around it.
    std::array<float, 2> pair{};
    std::vector<std::vector<std::string>> nested;
    AssetRef<Material> material;
    AssetRef<AudioClip> sound;
    // Ties each text name to its member; a member added above needs its own field call here to
    // take part.
    static void reflect(Reflection<FuzzProbe>& r) {
        r.field("b", &FuzzProbe::b).field("i", &FuzzProbe::i).field("f", &FuzzProbe::f).field("d", &FuzzProbe::d);
        r.field("s", &FuzzProbe::s).field("v2", &FuzzProbe::v2).field("v3", &FuzzProbe::v3).field("v4", &FuzzProbe::v4);
        r.field("q", &FuzzProbe::q).field("mood", &FuzzProbe::mood).field("object", &FuzzProbe::object);
        r.field("peer", &FuzzProbe::peer).field("transforms", &FuzzProbe::transforms).field("pair", &FuzzProbe::pair);
        r.field("nested", &FuzzProbe::nested).field("material", &FuzzProbe::material).field("sound", &FuzzProbe::sound);
    }
};
REGISTER_COMPONENT(FuzzProbe)

Simulation& Sim() {
    // Built on the first input and kept for the rest of the process, so assets and templates are
    // shared by later inputs.
    static auto sim = [] {
        auto s = std::make_unique<Simulation>();
        AssetLibrary::Get().Add(Material{"Red", {1, 0, 0, 1}, MaterialLook::Matte});
        AssetLibrary::Get().Add(AudioClip{"click", 8000, {}});
        // Template T, with its child C, is in the store before the first input is read.
        LoadTemplateFromText(s->engine().templates(), R"({"name": "T", "children": [{"name": "C"}]})");
        return s;
    }();
    return *sim;
}

}  // namespace

// The same bytes go through three readers, each in its own try block, so a refusal by one doesn't
// keep the next from running. Any exception other than SceneFileError escapes and ends the run as
// a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Simulation& sim = Sim();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        // Local to the try block, so the scene is destroyed after each input, also when loading
        // throws.
        Scene scene("Fuzz", 0);
        BuildSceneFromText(scene, text, "fuzz.json");
    } catch (const SceneFileError&) {
    }
    try {
        LoadTemplateFromText(sim.engine().templates(), text, "fuzz.json");
    } catch (const SceneFileError&) {
    }
    try {
        ParseAnimationController(text, "fuzz.json", "fuzz");
    } catch (const SceneFileError&) {
    }
    return 0;
}
