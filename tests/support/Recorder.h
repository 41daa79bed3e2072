#pragma once
// A component that records its callbacks, for tests that assert the exact order of events.
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace testing_support {

using namespace engine;

// Every Recorder appends "<object>.<callback>" here.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class Recorder : public Behaviour {
public:
    int value = 0;
    Ref<GameObject> other;
    Ref<Recorder> peer;
    std::vector<Ref<GameObject>> others;
    // Optional hooks a test sets to act inside a callback.
    std::function<void(Recorder&)> onStart, onUpdate;

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override {
        Record("Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override {
        Record("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    void Ping() { Record("Ping"); }
    void Add(int n) {
        value += n;
        Record("Add");
    }

    void Record(const char* what) { Events().push_back(gameObject().name() + "." + what); }

    static void reflect(Reflection<Recorder>& r) {
        r.field("value", &Recorder::value);
        r.field("other", &Recorder::other);
        r.field("peer", &Recorder::peer);
        r.field("others", &Recorder::others);
        r.method("Ping", &Recorder::Ping);
        r.method("Add", &Recorder::Add);
    }
};

// Events of one kind only ("Update"), to keep assertions short.
inline std::vector<std::string> EventsEnding(const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& e : Events())
        if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0) out.push_back(e);
    return out;
}

// A simulation with one scene (index 0) that the test fills in through `build`.
inline void LoadOneScene(Simulation& sim, SceneBuilder build) {
    sim.AddScene(0, "Test", std::move(build));
    Events().clear();
    sim.LoadScene(0);
}

}  // namespace testing_support
