#pragma once
// A simulation with one empty scene and the system launcher replaced by one that records argv.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Simulation.h"
#include "engine/platform/SystemOpener.h"
#include "engine/ui/ModalDialog.h"
#include "engine/ui/ModalLayer.h"

namespace platform_testing {

using namespace engine;

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        SystemOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return true;
        });
    }
    void TearDown() override { SystemOpener::SetLauncher({}); }

    // Loads scene 0, built by `build` (empty by default).
    void Load(SceneBuilder build = [](Scene&) {}) {
        sim.AddScene(0, "Test", std::move(build));
        sim.LoadScene(0);
    }

    const std::vector<ModalDialog*>& Modals() { return ModalLayer::Find()->showing(); }

    // A tap at a point of the 1280 x 720 reference screen (the headless screen's pixels).
    void TapAt(const UiRect& r) { sim.Tap({r.x + r.width / 2, r.y + r.height / 2}); }

    void PressKey(KeyCode key) {
        sim.KeyDown(key);
        sim.Step();
        sim.KeyUp(key);
        sim.Step();
    }

    // Warnings and errors in the log.
    std::size_t Errors() {
        std::size_t n = 0;
        for (auto& line : sim.log().lines())
            if (line.level != LogLevel::Info) ++n;
        return n;
    }

    Simulation sim;
    std::vector<std::vector<std::string>> launched;
};

// A component that counts the pointer presses and the Escape presses and releases that reach the
// game (not swallowed by engine UI).
class TapCounter : public Behaviour {
public:
    int taps = 0, escapes = 0;
    void Update() override {
        if (Input::GetMouseButtonDown(0) && !Input::pointerConsumed()) ++taps;
        escapes += Input::GetKeyDown(KeyCode::Escape) + Input::GetKeyUp(KeyCode::Escape);
    }
};

}  // namespace platform_testing
