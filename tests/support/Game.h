#pragma once
// The test kit's game: a headless simulation with the shipped build order (or scenes a test adds),
// driven the way a player drives it and read back the way a test needs.
//
//   testkit::Game game;                       // the shipped scenes; statics and adverts fresh
//   game.Load(scenes::kFirstStoryLevel);
//   game.RunUntil([&] { return game.Shown("dialogs/MD/play"); });
//   game.Tap("dialogs/MD/play");              // pointer down and up through the engine's input
//   game.RunFor(2.5);                         // seconds of game time
//   EXPECT_TRUE(game.Get("controllers/pause").activeSelf());
//
// Input goes through the engine's real path (engine UI first, then the components' taps), so a
// button, a modal dialog or the joystick takes a press exactly as in play. Objects are found by
// name or path, shown or hidden. Making a Game, and its going away, resets every class-wide static
// (Statics.h), so a test starts from the game's own starting values even after another test in
// the same program.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/MissingReference.h"
#include "engine/Simulation.h"
#include "engine/ads/TestAdProvider.h"
#include "engine/audio/SilentAudioBackend.h"

namespace testkit {

struct GameDesc {
    bool shippedScenes = true;  // register the build order and the asset folder
    bool android = true;        // play the phone's part (back key, exit dialog)
    double frameTime = 1.0 / 60.0;
};

// Puts a test provider under the running simulation's advert layer, its loads pending until the
// test finishes them (a Game does this itself; for tests that make their own simulation).
engine::TestAdProvider& InstallTestAdverts();

class Game {
public:
    explicit Game(GameDesc desc = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Simulation sim;
    // The advert provider the glue talks to: its loads stay pending until the test finishes them.
    engine::TestAdProvider& adverts;

    // Scenes.
    void Add(int index, std::string name, engine::SceneBuilder build);
    void Load(int index);
    void Load(std::string_view name);
    int sceneIndex();

    // Objects by name ("play") or path ("dialogs/MD/play", from a root or from any object), shown
    // or hidden, in scene order; nullptr when none.
    engine::GameObject* Find(std::string_view path);
    // The same, failing the test (and throwing MissingReference) when there is none.
    engine::GameObject& Get(std::string_view path);
    template <class T>
    T& Get(std::string_view path) {
        engine::Ref<T> c = Get(path).GetComponent<T>();
        if (!c) {
            ADD_FAILURE() << "no such component on " << path;
            throw engine::MissingReference(std::string(path));
        }
        return *c;
    }
    // Whether the object is active in the hierarchy.
    bool Shown(std::string_view path);

    // Input. A target is an object or its path; its screen point is the centre of its screen rect
    // (on-screen controls) or where the main camera shows it.
    glm::vec2 ScreenPointOf(const engine::GameObject& object);
    glm::vec2 ScreenPointOf(std::string_view path) { return ScreenPointOf(Get(path)); }
    // Down in one frame, up in the next.
    void Tap(glm::vec2 pixel) { sim.Tap(pixel); }
    void Tap(const engine::GameObject& object) { sim.Tap(ScreenPointOf(object)); }
    void Tap(std::string_view path) { Tap(Get(path)); }
    // Down and held (one frame), then up where it was pressed.
    void Press(const engine::GameObject& object);
    void Press(std::string_view path) { Press(Get(path)); }
    void Release();
    // Pressed, held for `seconds`, released.
    void Hold(const engine::GameObject& object, double seconds);
    void Hold(std::string_view path, double seconds) { Hold(Get(path), seconds); }
    // A drag from one pixel to another over `frames` frames, then the release.
    void Swipe(glm::vec2 from, glm::vec2 to, int frames = 10);
    // Fingers, by any id the test picks: each is a pointer of its own, as on a phone, queued for the
    // next frame.
    void FingerDown(std::int64_t finger, glm::vec2 pixel) { sim.FingerDown(finger, pixel); }
    void FingerDown(std::int64_t finger, std::string_view path) { sim.FingerDown(finger, ScreenPointOf(path)); }
    void FingerMove(std::int64_t finger, glm::vec2 pixel) { sim.FingerMove(finger, pixel); }
    void FingerUp(std::int64_t finger, glm::vec2 pixel) { sim.FingerUp(finger, pixel); }
    void FingerUp(std::int64_t finger, std::string_view path) { sim.FingerUp(finger, ScreenPointOf(path)); }
    // A key pressed in one frame and released in the next.
    void Key(engine::KeyCode key);

    // Time: frames, seconds of game time, or until a condition holds.
    void Step(int frames = 1) { sim.Step(frames); }
    int Frames(double seconds) const { return static_cast<int>(seconds / sim.frameTime() + 0.5); }
    void RunFor(double seconds) { sim.Step(Frames(seconds)); }
    // Steps until `done()` holds; the game seconds that took, or -1 after `limit` seconds.
    template <class F>
    double RunUntil(F done, double limit = 10) {
        const double start = engine::Time::time();
        while (!done()) {
            if (engine::Time::time() - start > limit) return -1;
            sim.Step();
        }
        return engine::Time::time() - start;
    }

    // What the game said and played.
    std::size_t logged(std::string_view text) { return sim.log().Count(text); }
    engine::SilentAudioBackend& sounds();
    std::size_t plays(std::string_view clip) { return sounds().Count(clip); }

private:
    glm::vec2 pressedAt_{0};
};

}  // namespace testkit
