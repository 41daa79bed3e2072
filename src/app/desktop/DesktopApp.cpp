#include "desktop/DesktopApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "audio/SdlAudioOutput.h"
#include "desktop/GlContext.h"
#include "desktop/PadMap.h"
#include "desktop/PhoneEvents.h"
#include "engine/Debug.h"
#include "engine/audio/AudioModule.h"
#include "engine/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/Time.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Joystick.h"
#include "levels/LevelWatcher.h"

namespace desktop {

namespace {

constexpr int kFirstStoryScene = 3;
const std::string kTurnSideways = "Turn the screen sideways to play";  // the quality is measured where the game is heaviest

// SDL's key → the engine's key. WASD and the arrows drive the on-screen joystick and move the menus'
// focus; J K L H E P are the fight and pause buttons by default (rebindable); Backspace is the
// phone's back key.
std::optional<engine::KeyCode> EngineKey(SDL_Keycode key, const Settings& settings) {
    switch (key) {
        case SDLK_ESCAPE: return engine::KeyCode::Escape;
        case SDLK_BACKSPACE: case SDLK_AC_BACK: return engine::KeyCode::Backspace;
        case SDLK_RETURN: case SDLK_KP_ENTER: return engine::KeyCode::Return;
        case SDLK_SPACE: return engine::KeyCode::Space;
        case SDLK_w: return engine::KeyCode::W;
        case SDLK_a: return engine::KeyCode::A;
        case SDLK_s: return engine::KeyCode::S;
        case SDLK_d: return engine::KeyCode::D;
        case SDLK_UP: return engine::KeyCode::Up;
        case SDLK_DOWN: return engine::KeyCode::Down;
        case SDLK_LEFT: return engine::KeyCode::Left;
        case SDLK_RIGHT: return engine::KeyCode::Right;
        default: break;
    }
    for (auto& [action, code] : PadMap::Actions()) {
        auto bound = settings.keys.find(action);
        if (bound != settings.keys.end() && SDL_GetKeyFromName(bound->second.c_str()) == key) return code;
    }
    return std::nullopt;
}

// The frame rate while nothing needs the full one: paused, unfocused, or a menu left alone.
constexpr double kIdleFrameRate = 10.0;
// A menu with no key, button or pointer event for this long counts as left alone.
constexpr double kMenuIdleSeconds = 1.0;
// An idle program whose picture has not changed still draws this often (what the fingerprint
// may miss shows late, never never).
constexpr double kIdleRedrawSeconds = 2.0;

glm::vec2 PadStick() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (!pad) continue;
        auto axis = [pad](SDL_GameControllerAxis a) {
            const float v = SDL_GameControllerGetAxis(pad, a) / 32767.0f;
            return std::abs(v) < 0.15f ? 0.0f : std::clamp(v, -1.0f, 1.0f);  // dead zone
        };
        // SDL's stick y grows downwards; the joystick's forward is up.
        return {axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)};
    }
    return {0.0f, 0.0f};
}

// A software renderer reads its thread count once, when it starts: the quality's count, unless the
// user set one (LP_NUM_THREADS is Mesa's own variable; other drivers ignore it).
void ChooseSoftwareThreads(const std::string& quality) {
    static bool chosenHere = false;
    if (std::getenv("LP_NUM_THREADS") && !chosenHere) return;
    const int threads = LevelOf(QualityNamed(quality).value_or(kSoftwareQuality)).softwareThreads;
    if (threads > 0) setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    else unsetenv("LP_NUM_THREADS");
    chosenHere = true;
}

std::filesystem::path ScreenshotFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::filesystem::path data = xdg && *xdg ? std::filesystem::path(xdg)
                                             : std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    return data / "cellbreak" / "screenshots";
}

}  // namespace

DesktopApp::DesktopApp(engine::Engine& engine, DesktopOptions options, Settings settings)
    : engine_(engine), options_(std::move(options)), settings_(std::move(settings)) {
    if (!options_.recordFile.empty()) recorder_.emplace(options_.recordFile);
}

DesktopApp::~DesktopApp() {
    if (engine::ProgramSettings::Current() == this) engine::ProgramSettings::Install(nullptr);
    engine::Joystick::SetStickSource({});
    renderer_.reset();
    if (glContext_) SDL_GL_DeleteContext(glContext_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::string DesktopApp::Open() {
    // Touch screens: every finger is a pointer of its own (PhoneEvents); SDL's mouse made up from
    // touches, or fingers made up from the mouse, are dropped, so nothing is seen twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The game is landscape; a phone keeps it so (either way up).
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    ChooseSoftwareThreads(settings_.quality);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        return std::string("cannot start SDL: ") + SDL_GetError();
    SetSharedGlAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.windowMode == WindowMode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A saved size larger than the display (a smaller screen now) opens as large as the display allows.
    // The offscreen driver's display is made up: there the settings' own bound is the only one.
    int width = settings_.windowWidth, height = settings_.windowHeight;
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (SDL_Rect usable; driver != "offscreen" && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 &&
                         usable.h > 0) {
        width = std::min(width, usable.w);
        height = std::min(height, usable.h);
    }
    window_ = SDL_CreateWindow("Cellbreak", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
    const GlContext context = CreateGlContext(window_, options_.gles);
    if (!context.context) return context.error;
    glContext_ = context.context;
    gles_ = context.es;
    if (gles_ != options_.gles) engine::Debug::LogWarning(gles_ ? "No desktop OpenGL 3.3: drawing with OpenGL ES 3.0"
                                                                : "No OpenGL ES 3.0: drawing with desktop OpenGL 3.3");
    if (const auto* version = glGetString(GL_VERSION)) engine::Debug::Log(std::string("Drawing with ") + reinterpret_cast<const char*>(version));
    SDL_GL_SetSwapInterval(settings_.vsync ? 1 : 0);
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    engine::Screen::SetSize(width_, height_);
    FollowDisplay();
    // The first game controller's left stick drives the on-screen joystick like the keys do.
    engine::Joystick::SetStickSource([] { return PadStick(); });
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) SDL_GameControllerOpen(i);
    renderer_ = MakeGlRenderer();
    // Repeatable runs (a fixed frame time: screenshots, replays) draw at the quality as set, so
    // their pictures never hang on the machine's speed.
    if (auto quality = QualityNamed(settings_.quality)) renderer_->SetQuality(*quality);
    else if (engine_.fixedFrameTime() <= 0) qualityProbe_.emplace();
    if (auto* audio = engine_.FindModule<engine::AudioModule>()) {
        auto output = std::make_unique<SdlAudioOutput>();
        output->SetProgramVolume(settings_.masterVolume, settings_.effectsVolume, settings_.musicVolume);
        audioOutput_ = output.get();
        audio->SetOutput(std::move(output));
    }
    ShowKeyLabels();
    // Played with keys and a pad, the menus show their focus from the start; on a touch screen it
    // waits for the first key (a touch or a click hides it again either way).
    if (SDL_GetNumTouchDevices() == 0) engine::FocusNavigator::ShowFocus();
    engine::ProgramSettings::Install(this);
    return "";
}

int DesktopApp::Run(int startScene) {
    using Clock = std::chrono::steady_clock;
    engine_.RequestLoad(startScene);
    auto last = Clock::now();
    while (running_ && !engine_.quitRequested) {
        const auto frameStart = Clock::now();
        const double measured = std::chrono::duration<double>(frameStart - last).count();
        last = frameStart;
        const bool lastFrame = !StepFrame(std::min(measured, 0.1));
        if (lastFrame) break;
        // Sleep out the rest of the frame, waking at once for input (a key pressed on an idle menu
        // is answered in the next frame, not a tenth of a second later).
        if (const double rate = FrameRate(); rate > 0) {
            const auto budget = std::chrono::duration<double>(1.0 / rate);
            for (auto left = budget - (Clock::now() - frameStart); left.count() > 0.0005;
                 left = budget - (Clock::now() - frameStart)) {
                SDL_Event event;
                const int ms = std::max(1, static_cast<int>(std::chrono::duration<double, std::milli>(left).count()));
                if (!SDL_WaitEventTimeout(&event, ms)) continue;
                HandleEvent(event);
                if (!running_) break;
                if (engine_.realtimeSinceStartup() - lastInputAt_ < 0.01 && rate < settings_.frameCap) break;
            }
        }
    }
    if (recorder_) {
        if (auto error = recorder_->Save(); !error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    }
    return 0;
}

bool DesktopApp::Idle() const {
    if (scripted()) return false;
    const bool paused = engine::Time::timeScale() == 0.0f;
    const bool idleMenu = engine::FocusNavigator::active() &&
                          engine_.realtimeSinceStartup() - lastInputAt_ > kMenuIdleSeconds;
    return suspended() || paused || idleMenu;
}

double DesktopApp::FrameRate() const {
    // A scripted run is a batch job at a fixed frame time: it runs as fast as it can.
    if (scripted()) return 0.0;
    const double cap = settings_.frameCap > 0 ? settings_.frameCap : 0.0;
    if (Idle()) return cap > 0 ? std::min(cap, kIdleFrameRate) : kIdleFrameRate;
    return cap;
}

bool DesktopApp::StepFrame(double frameSeconds) {
    const FrameStart start{std::chrono::steady_clock::now(), FrameCpuSeconds()};
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    if (!running_) return false;
    if (options_.watcher) options_.watcher->Poll();
    if (!suspended()) {
        if (options_.input) options_.input->Apply(gameFrame_, engine_.input());
        if (engine_.loadPending() && Drawing()) {  // the loading card shows while the scene is made
            renderer_->DrawLoading(width_, height_);
            SDL_GL_SwapWindow(window_);
        }
        engine_.RunFrame(frameSeconds);
        ++gameFrame_;
    }
    ShowSaveProblem();
    if (engine_.realtimeSinceStartup() > noticeUntil_) notice_.clear();
    const bool lastFrame = options_.frames && gameFrame_ >= static_cast<std::uint64_t>(*options_.frames);
    // In the background the window may have no surface to draw on: nothing is drawn until it is back.
    if ((Drawing() || lastFrame) && !engine_.inBackground()) {
        // While idle a frame is drawn only when its picture changes, input came, or the window asks.
        const double now = engine_.realtimeSinceStartup();
        const bool idle = Idle();
        const std::uint64_t look = idle ? renderer_->Fingerprint(engine_, width_, height_, suspended(), notice_) : 0;
        const bool stale = !idle || look == 0 || look != lastLook_ || mustDraw_ || lastInputAt_ >= lastDrawAt_ ||
                           now - lastDrawAt_ > kIdleRedrawSeconds;
        if (stale || lastFrame) {
            const bool probing = qualityProbe_ && !idle && engine::SceneManager::activeSceneIndex() >= kFirstStoryScene;
            DrawFrame();
            if (lastFrame && !options_.screenshotFile.empty()) SaveScreenshot(options_.screenshotFile, false);
            // The time to make the frame, on the clock: its drawing done (glFinish), short of the
            // swap, which may wait for the display.
            if (probing) glFinish();
            const auto made = std::chrono::steady_clock::now();
            SDL_GL_SwapWindow(window_);
            if (probing) ProbeQuality(start, made);
            lastDrawAt_ = now;
            lastLook_ = look;
            mustDraw_ = false;
        }
    }
    return !lastFrame && running_ && !engine_.quitRequested;
}

// The display's density sizes the on-screen controls in millimetres. SDL reports it in window
// points; the drawable may have more pixels than the window (a high-density screen).
void DesktopApp::FollowDisplay() {
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) ddpi = 0;
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    engine::Screen::SetDpi(ddpi * float(width_) / float(std::max(windowW, 1)));
}

// The program's CPU time (every thread: a software renderer's too), less the sound made ahead on
// the audio worker, which runs whatever the picture's quality.
double DesktopApp::FrameCpuSeconds() const {
    const double process = double(std::clock()) / CLOCKS_PER_SEC;
    return audioOutput_ ? process - audioOutput_->workerCpuSeconds() : process;
}

void DesktopApp::DrawFrame() {
    // A level file that does not build stays on screen until a save builds again.
    const bool reloadFailed = options_.watcher && !options_.watcher->message().empty();
    const std::string& notice = portrait() ? kTurnSideways : reloadFailed ? options_.watcher->message() : notice_;
    renderer_->Draw(engine_, width_, height_, suspended(), notice);
}

// A whole frame's cost (events, the game's frame, drawing, the swap) to the quality probe: its
// time on the clock up to `made`, and the CPU time of every thread of the program.
void DesktopApp::ProbeQuality(const FrameStart& start, std::chrono::steady_clock::time_point made) {
    FrameCost cost;
    cost.wallMs = std::chrono::duration<double, std::milli>(made - start.at).count();
    cost.cpuMs = (FrameCpuSeconds() - start.cpuSeconds) * 1000.0;
    const auto verdict = qualityProbe_->Add(cost);
    if (!verdict) return;
    renderer_->SetQuality(verdict->quality);
    if (!verdict->final) return;
    settings_.quality = std::string(QualityName(verdict->quality));
    qualityProbe_.reset();
    if (auto error = SaveSettings(settings_, options_.settingsFile); !error.empty()) engine::Debug::LogWarning(error);
}

void DesktopApp::HandleEvent(const SDL_Event& event) {
    auto& input = engine_.input();
    switch (PhoneEvents::Handle(event, engine_, width_, height_)) {
        case PhoneEvents::Result::NotMine: break;
        case PhoneEvents::Result::LowMemory: renderer_->DropCaches(); return;
        case PhoneEvents::Result::Handled:
            lastInputAt_ = engine_.realtimeSinceStartup();
            return;
    }
    // SDL's mouse made up from a touch (should the hint be overridden from outside).
    if ((event.type == SDL_MOUSEMOTION && event.motion.which == SDL_TOUCH_MOUSEID) ||
        ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) && event.button.which == SDL_TOUCH_MOUSEID))
        return;
    switch (event.type) {
        case SDL_KEYDOWN: case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEMOTION: case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERAXISMOTION:
            lastInputAt_ = engine_.realtimeSinceStartup();
            break;
        default: break;
    }
    switch (event.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                case SDL_WINDOWEVENT_EXPOSED: mustDraw_ = true; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    mustDraw_ = true;
                    SDL_GL_GetDrawableSize(window_, &width_, &height_);
                    engine::Screen::SetSize(width_, height_);
                    FollowDisplay();
                    RememberWindowSize();
                    break;
                default: break;
            }
            break;
        case SDL_MOUSEMOTION: {
            // The engine counts pixels from the bottom-left corner, in drawable pixels.
            int windowW = 1, windowH = 1;
            SDL_GetWindowSize(window_, &windowW, &windowH);
            const glm::vec2 position{event.motion.x * float(width_) / windowW,
                                     height_ - 1 - event.motion.y * float(height_) / windowH};
            input.QueuePointerMove(position);
            if (recorder_) recorder_->Move(gameFrame_, position);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            int windowW = 1, windowH = 1;
            SDL_GetWindowSize(window_, &windowW, &windowH);
            const glm::vec2 position{event.button.x * float(width_) / windowW,
                                     height_ - 1 - event.button.y * float(height_) / windowH};
            input.QueuePointerMove(position);
            input.QueuePointerButton(button, down);
            if (recorder_) {
                recorder_->Move(gameFrame_, position);
                recorder_->Button(gameFrame_, button, down);
            }
            break;
        }
        case SDL_KEYDOWN: HandleKey(event, true); break;
        case SDL_KEYUP: HandleKey(event, false); break;
        case SDL_CONTROLLERDEVICEADDED:
            SDL_GameControllerOpen(event.cdevice.which);
            padLost_ = false;
            break;
        case SDL_CONTROLLERDEVICEREMOVED: padLost_ = true; break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: HandlePadButton(event); break;
        case SDL_CONTROLLERAXISMOTION: HandlePadStick(event); break;
        default: break;
    }
}

void DesktopApp::HandlePadButton(const SDL_Event& event) {
    // Any pad input after a disconnect means the player is back.
    padLost_ = false;
    const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
    const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
    const char* name = SDL_GameControllerGetStringForButton(button);
    if (capture_ && capture_->pad) {
        if (down && name) {
            settings_.pad[capture_->action] = name;
            capture_.reset();
            SaveSettingsFile();
        }
        return;
    }
    if (!name) return;
    for (engine::KeyCode key : PadMap::KeysFor(name, settings_)) engine_.input().QueueKey(key, down);
}

// On the menus the left stick moves the focus as the d-pad does: a push past half way is an arrow
// press, letting it back towards the middle its release. In a level it drives the joystick instead.
void DesktopApp::HandlePadStick(const SDL_Event& event) {
    const int axis = event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY ? 1 : -1;
    if (axis < 0) return;
    const float value = event.caxis.value / 32767.0f;
    int& held = stickKeys_[static_cast<std::size_t>(axis)];
    const int now = value > 0.6f ? 1 : value < -0.6f ? -1 : std::abs(value) < 0.3f ? 0 : held;
    if (now == held) return;
    static constexpr engine::KeyCode kKeys[2][2] = {{engine::KeyCode::Left, engine::KeyCode::Right},
                                                   {engine::KeyCode::Up, engine::KeyCode::Down}};  // SDL's y grows downwards
    auto& input = engine_.input();
    if (held != 0) input.QueueKey(kKeys[axis][held > 0], false);
    held = now;
    if (held != 0 && engine::FocusNavigator::active()) input.QueueKey(kKeys[axis][held > 0], true);
}

void DesktopApp::HandleKey(const SDL_Event& event, bool down) {
    if (event.key.repeat) return;
    const SDL_Keycode key = event.key.keysym.sym;
    if (down && key == SDLK_F11) return ToggleFullscreen();
    if (down && key == SDLK_F12) return SaveScreenshot({}, true);
    if (down && key == SDLK_F3) {
        renderer_->ToggleDebugView();
        return;
    }
    if (capture_ && !capture_->pad && down && CaptureKey(key)) return;
    if (capture_ && key == SDLK_ESCAPE) {
        if (down) capture_.reset();
        return;
    }
    if (auto code = EngineKey(key, settings_)) {
        engine_.input().QueueKey(*code, down);
        if (recorder_) recorder_->Key(gameFrame_, *code, down);
    }
}

// A save that fails is told once, when it starts failing (the store retries at its next write);
// if it saves again and fails later, that is told again.
void DesktopApp::ShowSaveProblem() {
    std::string problem = engine_.store().SaveProblem();
    if (problem == saveProblem_) return;
    saveProblem_ = std::move(problem);
    if (saveProblem_.empty()) return;
    std::fprintf(stderr, "%s\n", saveProblem_.c_str());
    notice_ = saveProblem_;
    noticeUntil_ = engine_.realtimeSinceStartup() + 6.0;
}


// A key pressed while the options screen waits for one binds the action (Escape cancels instead).
bool DesktopApp::CaptureKey(int sdlKey) {
    if (sdlKey == SDLK_ESCAPE || sdlKey == SDLK_F11 || sdlKey == SDLK_F12 || sdlKey == SDLK_F3) return false;
    const char* name = SDL_GetKeyName(sdlKey);
    if (!name || !*name) return false;
    settings_.keys[capture_->action] = name;
    capture_.reset();
    SaveSettingsFile();
    return true;
}

void DesktopApp::ShowKeyLabels() const {
    for (auto& [action, code] : PadMap::Actions()) {
        auto bound = settings_.keys.find(action);
        if (bound != settings_.keys.end() && !bound->second.empty()) engine::SetKeyLabel(code, bound->second);
    }
}

std::string DesktopApp::SaveSettingsFile() {
    ShowKeyLabels();
    std::string error = SaveSettings(settings_, options_.settingsFile);
    if (!error.empty()) engine::Debug::LogWarning(error);
    return error;
}

engine::ProgramOptions DesktopApp::Get() const {
    engine::ProgramOptions o;
    o.masterVolume = settings_.masterVolume;
    o.effectsVolume = settings_.effectsVolume;
    o.musicVolume = settings_.musicVolume;
    o.fullscreen = settings_.windowMode == WindowMode::Fullscreen;
    o.vsync = settings_.vsync;
    o.frameCap = settings_.frameCap;
    o.keys = settings_.keys;
    o.pad = settings_.pad;
    return o;
}

std::string DesktopApp::Apply(const engine::ProgramOptions& o) {
    settings_.masterVolume = std::clamp(o.masterVolume, 0.0f, 1.0f);
    settings_.effectsVolume = std::clamp(o.effectsVolume, 0.0f, 1.0f);
    settings_.musicVolume = std::clamp(o.musicVolume, 0.0f, 1.0f);
    if (audioOutput_) audioOutput_->SetProgramVolume(settings_.masterVolume, settings_.effectsVolume, settings_.musicVolume);
    if (o.fullscreen != (settings_.windowMode == WindowMode::Fullscreen)) ToggleFullscreen();
    if (o.vsync != settings_.vsync) {
        settings_.vsync = o.vsync;
        SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    }
    settings_.frameCap = std::max(0, o.frameCap);
    settings_.keys = o.keys;
    settings_.pad = o.pad;
    return SaveSettingsFile();
}

void DesktopApp::CaptureBinding(const std::string& action, bool pad) { capture_ = Capture{action, pad}; }

void DesktopApp::ToggleFullscreen() {
    const bool full = settings_.windowMode != WindowMode::Fullscreen;
    SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    settings_.windowMode = full ? WindowMode::Fullscreen : WindowMode::Windowed;
    SaveSettingsFile();
}

void DesktopApp::RememberWindowSize() {
    if (settings_.windowMode == WindowMode::Fullscreen) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w == settings_.windowWidth && h == settings_.windowHeight) return;
    settings_.windowWidth = w;
    settings_.windowHeight = h;
    if (auto error = SaveSettings(settings_, options_.settingsFile); !error.empty()) engine::Debug::LogWarning(error);
}

void DesktopApp::SaveScreenshot(const std::filesystem::path& file, bool announce) {
    std::filesystem::path target = file;
    if (target.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(ScreenshotFolder(), ec);
        const auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
        target = ScreenshotFolder() / ("cellbreak-" + std::to_string(stamp) + ".png");
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width_) * height_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    stbi_flip_vertically_on_write(1);
    const bool written = stbi_write_png(target.string().c_str(), width_, height_, 4, pixels.data(), width_ * 4) != 0;
    const std::string message = written ? "Screenshot saved to " + target.string() : "Cannot save a screenshot to " + target.string();
    if (announce) {  // the screen shows the file's name only; the log and stderr have the whole path
        notice_ = written ? "Screenshot saved: " + target.filename().string() : "Cannot save a screenshot";
        noticeUntil_ = engine_.realtimeSinceStartup() + 3.0;
        engine::Debug::Log(message);
    }
    if (!written) std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace desktop
