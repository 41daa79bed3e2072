#pragma once
// The desktop program: an SDL2 window with an OpenGL 3.3 core or OpenGL ES 3.0 context, the frame loop that feeds
// the engine measured frame times, the mouse as the touch pointer, keyboard and game controllers,
// and the program's own pause when the window loses focus or a pad goes away. It is the options
// screen's way to the settings file (engine/platform/ProgramSettings.h).
#include <chrono>
#include <cstdint>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <array>
#include <optional>
#include <string>

#include "desktop/InputScript.h"
#include "desktop/QualityProbe.h"
#include "desktop/Settings.h"
#include "engine/Engine.h"
#include "engine/platform/ProgramSettings.h"
#include "render/RenderQuality.h"

namespace game::levels {
class LevelWatcher;
}

struct SDL_Window;
class SdlAudioOutput;
union SDL_Event;

namespace desktop {

// Draws a frame of the running scene into the current GL context.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    // `suspended`: the program is paused (no focus / no pad); show its overlay. `notice`: a short
    // message to show on screen (e.g. where a screenshot went), empty for none.
    virtual void Draw(engine::Engine& engine, int width, int height, bool suspended, const std::string& notice) = 0;
    virtual void ToggleDebugView() {}
    // Draws the loading card (before a scene load the game asked for is carried out).
    virtual void DrawLoading(int width, int height) { (void)width, (void)height; }
    virtual void SetQuality(RenderQuality quality) { (void)quality; }
    // Low memory: drop what can be loaded again when next drawn.
    virtual void DropCaches() {}
    // Draw calls of the last frame.
    virtual int drawCalls() const { return 0; }
    // A hash of what Draw would show now: equal hashes draw the same picture. 0 when the renderer
    // cannot tell (it is then always drawn).
    virtual std::uint64_t Fingerprint(engine::Engine& engine, int width, int height, bool suspended, const std::string& notice) {
        (void)engine, (void)width, (void)height, (void)suspended, (void)notice;
        return 0;
    }
};

struct DesktopOptions {
    std::filesystem::path settingsFile;
    std::optional<int> frames;            // stop after this many frames
    std::optional<InputScript> input;     // replayed frame by frame
    std::filesystem::path recordFile;     // empty: no recording
    std::filesystem::path screenshotFile; // a PNG after the last frame
    game::levels::LevelWatcher* watcher = nullptr;  // --watch: reloads the running scene when its file is saved
    int drawFrom = 0;                     // frames before this one run the game without drawing
    bool gles = false;                    // an OpenGL ES 3.0 context rather than desktop OpenGL 3.3
};

class DesktopApp final : public engine::ProgramSettings {
public:
    DesktopApp(engine::Engine& engine, DesktopOptions options, Settings settings);
    ~DesktopApp();

    // Opens the window; returns an error line or "".
    std::string Open();
    // Runs until the window closes, the game quits or the frame limit is reached. Exit status.
    int Run(int startScene);
    // One pass of the loop: events, a game frame of `frameSeconds` (unless suspended), drawing
    // and the buffer swap. False when the program should stop.
    bool StepFrame(double frameSeconds);
    // Whether the window's context is OpenGL ES (asked for, or the fallback).
    bool gles() const { return gles_; }
    // Draw calls of the last drawn frame (for the render benchmark).
    int drawCalls() const { return renderer_ ? renderer_->drawCalls() : 0; }

    // The options screen's view of the settings.
    engine::ProgramOptions Get() const override;
    std::string Apply(const engine::ProgramOptions& options) override;
    void CaptureBinding(const std::string& action, bool pad) override;
    void CancelCapture() override { capture_.reset(); }
    bool capturing() const override { return capture_.has_value(); }

private:
    struct Capture {
        std::string action;
        bool pad;
    };
    void HandlePadButton(const SDL_Event& event);
    void HandlePadStick(const SDL_Event& event);
    bool CaptureKey(int sdlKey);
    void ShowKeyLabels() const;
    std::string SaveSettingsFile();  // an error line or ""
    // Frames per second the loop keeps now: the cap, or a low rate while nothing needs more.
    double FrameRate() const;
    // Paused, unfocused or a menu left alone: the low frame rate, and a frame drawn only when its
    // picture changes.
    bool Idle() const;
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event, bool down);
    void ToggleFullscreen();
    void ShowSaveProblem();
    void RememberWindowSize();
    void SaveScreenshot(const std::filesystem::path& file, bool announce);
    void DrawFrame();
    double FrameCpuSeconds() const;
    struct FrameStart {
        std::chrono::steady_clock::time_point at;
        double cpuSeconds;
    };
    void ProbeQuality(const FrameStart& start, std::chrono::steady_clock::time_point made);
    // A scripted run (--frames, --input) never stops for the focus; nor does a program that has not
    // drawn its first frame yet.
    // In the background it is always suspended (the engine runs no frame then).
    // The game is landscape: on a screen held upright it waits, asking to be turned.
    bool suspended() const {
        return engine_.inBackground() || (!scripted() && gameFrame_ > 0 && (!focused_ || padLost_ || portrait()));
    }
    bool portrait() const { return height_ > width_; }
    void FollowDisplay();
    bool scripted() const { return options_.frames || options_.input; }
    bool Drawing() const { return gameFrame_ + 1 >= static_cast<std::uint64_t>(std::max(options_.drawFrom, 0)); }

    engine::Engine& engine_;
    DesktopOptions options_;
    Settings settings_;
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    std::unique_ptr<FrameRenderer> renderer_;
    std::optional<InputRecorder> recorder_;
    std::optional<QualityProbe> qualityProbe_;  // while the quality is still "auto"
    bool running_ = true;
    bool focused_ = true;
    bool gles_ = false;
    bool padLost_ = false;
    int width_ = 1280, height_ = 720;
    std::string notice_;
    double noticeUntil_ = 0;
    std::string saveProblem_;  // the store's problem last told to the player
    std::uint64_t gameFrame_ = 0;
    std::optional<Capture> capture_;
    ::SdlAudioOutput* audioOutput_ = nullptr;  // owned by the audio module
    double lastInputAt_ = 0;                 // real time of the latest key, button or pointer event
    double lastDrawAt_ = -1;                 // real time of the latest frame drawn
    std::uint64_t lastLook_ = 0;             // its fingerprint while idle, 0 when drawn busy
    bool mustDraw_ = true;                   // the window lost its picture (exposed, resized)
    std::array<int, 2> stickKeys_{};         // the pad stick as arrows on the menus: -1, 0, 1 per axis
};

// The renderer the program draws with (src/app/render).
std::unique_ptr<FrameRenderer> MakeGlRenderer();

}  // namespace desktop
