/*
 * Drives an Engine by hand, one frame at a time, with a fixed frame time and scripted input. The
 * pointer, finger and key calls only queue events and run no frame, so the caller must Step
 * afterwards; LoadScene and Tap step by themselves.
 */
#include "engine/Simulation.h"

#include <cassert>
#include <cmath>

namespace engine {

Simulation::Simulation(SimulationDesc desc) : frameTime_(desc.frameTime) {
    EngineDesc e;
    e.fixedFrameTime = desc.frameTime;
    e.randomSeed = desc.randomSeed;
    e.android = desc.android;
    e.echoLog = desc.echoLog;
    e.store = std::move(desc.store);
    engine_ = std::make_unique<Engine>(std::move(e));
}

Simulation::~Simulation() = default;

Scene& Simulation::scene() {
    assert(engine_->scene() && "no scene is loaded: call LoadScene first");
    return *engine_->scene();
}

void Simulation::AddScene(int index, std::string name, SceneBuilder build) {
    engine_->AddScene({index, std::move(name), std::move(build)});
}

void Simulation::LoadScene(int index) {
    engine_->RequestLoad(index);
    // The call above only makes the request; this frame is there to carry it out.
    Step();
}

void Simulation::LoadScene(std::string_view name) {
    engine_->RequestLoad(name);
    Step();
}

void Simulation::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame();
}

void Simulation::Advance(double seconds) {
    // Rounds up to whole frames: with a frame time of 0.02, 0.05 seconds is 2.5 frames and runs 3.
    // The small subtraction keeps a quotient such as 3.0000000001 at 3 instead of 4.
    Step(static_cast<int>(std::ceil(seconds / frameTime_ - 1e-9)));
}

void Simulation::MovePointer(glm::vec2 p) { engine_->input().QueuePointerMove(p); }

void Simulation::PointerDown(glm::vec2 p) {
    // Moved first, so the press happens at p and not at the previous position.
    engine_->input().QueuePointerMove(p);
    engine_->input().QueuePointerButton(0, true);
}

void Simulation::FingerDown(std::int64_t f, glm::vec2 p) { engine_->input().QueueFinger(f, FingerPhase::Down, p); }
void Simulation::FingerMove(std::int64_t f, glm::vec2 p) { engine_->input().QueueFinger(f, FingerPhase::Move, p); }
void Simulation::FingerUp(std::int64_t f, glm::vec2 p) { engine_->input().QueueFinger(f, FingerPhase::Up, p); }

void Simulation::PointerUp(glm::vec2 p) {
    engine_->input().QueuePointerMove(p);
    engine_->input().QueuePointerButton(0, false);
}

void Simulation::Tap(glm::vec2 p) {
    PointerDown(p);
    // Puts press and release into separate frames, so each can be seen on its own.
    Step();
    PointerUp(p);
    Step();
}

void Simulation::KeyDown(KeyCode key) { engine_->input().QueueKey(key, true); }
void Simulation::KeyUp(KeyCode key) { engine_->input().QueueKey(key, false); }

}  // namespace engine
