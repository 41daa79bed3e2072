#pragma once
// The headless harness: an engine stepped at a fixed frame time, with scenes built in code or read
// from files, injected input, and the log and the store to read back. Tests and the runner use it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace engine {

struct SimulationDesc {
    double frameTime = 1.0 / 60.0;
    std::uint32_t randomSeed = 12345;
    bool android = true;
    bool echoLog = false;
    std::unique_ptr<ProgressStore> store;  // a memory store when empty
};

class Simulation {
public:
    explicit Simulation(SimulationDesc desc = {});
    ~Simulation();

    Engine& engine() { return *engine_; }
    Scene& scene();  // asserts that a scene is loaded

    // Adds a scene to the build order.
    void AddScene(int index, std::string name, SceneBuilder build);
    // Loads a scene and runs the frame that brings it in, so it is live on return.
    void LoadScene(int index);
    void LoadScene(std::string_view name);

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of real (unscaled) time have passed.
    void Advance(double seconds);
    double frameTime() const { return frameTime_; }

    // Input for the next frame. Positions are pixels from the bottom-left corner.
    void MovePointer(glm::vec2 position);
    void PointerDown(glm::vec2 position);
    void PointerUp(glm::vec2 position);
    // A finger by id (any number the test picks), queued for the next frame like the pointer's.
    void FingerDown(std::int64_t finger, glm::vec2 position);
    void FingerMove(std::int64_t finger, glm::vec2 position);
    void FingerUp(std::int64_t finger, glm::vec2 position);
    // Down in one frame, up in the next (steps both frames).
    void Tap(glm::vec2 position);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);

    LogSink& log() { return engine_->log(); }
    ProgressStore& store() { return engine_->store(); }

private:
    std::unique_ptr<Engine> engine_;
    double frameTime_;
};

}  // namespace engine
