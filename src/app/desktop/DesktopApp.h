#pragma once
// The desktop program: an SDL2 window with an OpenGL 3.3 core context, the frame loop that feeds
// the engine measured frame times, the mouse as the touch pointer, keyboard and game controllers,
// and the program's own pause when the window loses focus or a pad goes away.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "desktop/InputScript.h"
#include "desktop/QualityProbe.h"
#include "desktop/Settings.h"
#include "engine/Engine.h"
#include "render/RenderQuality.h"

struct SDL_Window;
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
    // Draw calls of the last frame.
    virtual int drawCalls() const { return 0; }
};

struct DesktopOptions {
    std::filesystem::path settingsFile;
    std::optional<int> frames;            // stop after this many frames
    std::optional<InputScript> input;     // replayed frame by frame
    std::filesystem::path recordFile;     // empty: no recording
    std::filesystem::path screenshotFile; // a PNG after the last frame
    int drawFrom = 0;                     // frames before this one run the game without drawing
};

class DesktopApp {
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
    // Draw calls of the last drawn frame (for the render benchmark).
    int drawCalls() const { return renderer_ ? renderer_->drawCalls() : 0; }

private:
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event, bool down);
    void ToggleFullscreen();
    void RememberWindowSize();
    void SaveScreenshot(const std::filesystem::path& file, bool announce);
    void DrawFrame();
    bool suspended() const { return !focused_ || padLost_; }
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
    bool padLost_ = false;
    int width_ = 1280, height_ = 720;
    std::string notice_;
    double noticeUntil_ = 0;
    std::uint64_t gameFrame_ = 0;
};

// The renderer the program draws with (src/app/render).
std::unique_ptr<FrameRenderer> MakeGlRenderer();

}  // namespace desktop
