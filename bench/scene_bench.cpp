// Loading a scene file of 2,000 objects with 4,000 components.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Simulation.h"
#include "engine/scene/SceneFile.h"

using namespace engine;

namespace {

// One of the two components on each object, with an int, a float, a vector and a string, so a load
// converts several kinds of value. The names given in reflect are the keys MakeScene writes, so
// change both together.
class BenchBody : public Behaviour {
public:
    int hits = 0;
    float speed = 1;
    glm::vec3 offset{0};
    std::string label;
    static void reflect(Reflection<BenchBody>& r) {
        r.field("hits", &BenchBody::hits);
        r.field("speed", &BenchBody::speed);
        r.field("offset", &BenchBody::offset);
        r.field("label", &BenchBody::label);
    }
};
class BenchLink : public Behaviour {
public:
    // The text gives this as a path such as Group7, not as a value to copy.
    Ref<GameObject> target;
    std::vector<int> table;
    static void reflect(Reflection<BenchLink>& r) {
        r.field("target", &BenchLink::target);
        r.field("table", &BenchLink::table);
    }
};
REGISTER_COMPONENT(BenchBody)
REGISTER_COMPONENT(BenchLink)

// 200 roots with 9 children each; every object has both components, the link pointing at its root.
std::string MakeScene() {
    std::string s = R"({"objects": [)";
    // Appends one object but leaves off its closing brace, so the caller can still add a children
    // array; each call must be followed by the text that closes it.
    auto object = [&](const std::string& name, const std::string& root) {
        s += R"({"name": ")" + name + R"(", "tag": "Enemy", "position": [1, 2, 3], "rotation": [0, 90, 0], "components": [)";
        s += R"({"type": "BenchBody", "fields": {"hits": 3, "speed": 2.5, "offset": [0, 1, 0], "label": "guard"}},)";
        s += R"({"type": "BenchLink", "fields": {"target": {"path": ")" + root + R"("}, "table": [1, 2, 3, 4]}}])";
    };
    for (int r = 0; r < 200; ++r) {
        std::string root = "Group" + std::to_string(r);
        if (r) s += ",";
        object(root, root);
        s += R"(, "children": [)";
        for (int c = 0; c < 9; ++c) {
            if (c) s += ",";
            object("Item" + std::to_string(c), root);
            s += "}";
        }
        s += "]}";
    }
    return s + "]}";
}

void BM_LoadScene2000Objects(benchmark::State& state) {
    Simulation sim;
    // Made once, before the timed loop, so writing the text is not counted as loading.
    const std::string text = MakeScene();
    for (auto _ : state) {
        auto scene = std::make_unique<Scene>("Bench", 0);
        BuildSceneFromText(*scene, text, "bench.json");
        benchmark::DoNotOptimize(scene->objects().size());
        state.PauseTiming();  // freeing the scene is not loading it
        scene.reset();
        state.ResumeTiming();
    }
    // Fixed numbers, not counted from the scene: 200 roots + 200 × 9 children = 2000 objects, with
    // two components each = 4000. Change them with the loops in MakeScene.
    state.counters["objects"] = 2000;
    state.counters["components"] = 4000;
}
BENCHMARK(BM_LoadScene2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
