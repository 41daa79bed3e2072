#include "desktop/DesktopApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "audio/SdlAudioOutput.h"
#include "engine/Debug.h"
#include "engine/audio/AudioModule.h"
#include "engine/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Joystick.h"

namespace desktop {

namespace {

constexpr int kFirstStoryScene = 3;  // the quality is measured where the game is heaviest

// SDL's key → the engine's key. WASD and the arrows drive the on-screen joystick; J K L H E P are
// the fight and pause buttons by default (rebindable in the settings file).
std::optional<engine::KeyCode> EngineKey(SDL_Keycode key, const Settings& settings) {
    switch (key) {
        case SDLK_ESCAPE: case SDLK_AC_BACK: return engine::KeyCode::Escape;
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
    static const std::pair<const char*, engine::KeyCode> actions[] = {
        {"punch", engine::KeyCode::J}, {"kick", engine::KeyCode::K}, {"rod", engine::KeyCode::L},
        {"hammer", engine::KeyCode::H}, {"key", engine::KeyCode::E}, {"pause", engine::KeyCode::P}};
    for (auto& [action, code] : actions) {
        auto bound = settings.keys.find(action);
        if (bound != settings.keys.end() && SDL_GetKeyFromName(bound->second.c_str()) == key) return code;
    }
    return std::nullopt;
}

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
    engine::Joystick::SetStickSource({});
    renderer_.reset();
    if (glContext_) SDL_GL_DeleteContext(glContext_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::string DesktopApp::Open() {
    // Touch screens: SDL turns touches into mouse events; the program reads mouse events only, so a
    // touch is never seen twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        return std::string("cannot start SDL: ") + SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings_.windowMode == WindowMode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Cellbreak", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings_.windowWidth,
                               settings_.windowHeight, flags);
    if (!window_) return std::string("cannot open a window: ") + SDL_GetError();
    glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_) return std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
    SDL_GL_SetSwapInterval(settings_.vsync ? 1 : 0);
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    engine::Screen::SetSize(width_, height_);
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
        output->SetProgramVolume(settings_.masterVolume, settings_.effectsVolume);
        audio->SetOutput(std::move(output));
    }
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
        if (settings_.frameCap > 0) {
            const auto budget = std::chrono::duration<double>(1.0 / settings_.frameCap);
            const auto spent = Clock::now() - frameStart;
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
    if (recorder_) {
        if (auto error = recorder_->Save(); !error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    }
    return 0;
}

bool DesktopApp::StepFrame(double frameSeconds) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    if (!running_) return false;
    if (!suspended()) {
        if (options_.input) options_.input->Apply(gameFrame_, engine_.input());
        if (engine_.loadPending() && Drawing()) {  // the loading card shows while the scene is made
            renderer_->DrawLoading(width_, height_);
            SDL_GL_SwapWindow(window_);
        }
        engine_.RunFrame(frameSeconds);
        ++gameFrame_;
    }
    if (engine_.realtimeSinceStartup() > noticeUntil_) notice_.clear();
    const bool lastFrame = options_.frames && gameFrame_ >= static_cast<std::uint64_t>(*options_.frames);
    if (Drawing() || lastFrame) {
        DrawFrame();
        if (lastFrame && !options_.screenshotFile.empty()) SaveScreenshot(options_.screenshotFile, false);
        SDL_GL_SwapWindow(window_);
    }
    return !lastFrame && running_ && !engine_.quitRequested;
}

void DesktopApp::DrawFrame() {
    const bool probing = qualityProbe_ && engine::SceneManager::activeSceneIndex() >= kFirstStoryScene;
    const auto start = std::chrono::steady_clock::now();
    renderer_->Draw(engine_, width_, height_, suspended(), notice_);
    if (!probing) return;
    glFinish();  // the frame's whole cost, not only its submission
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (auto quality = qualityProbe_->Add(ms)) {
        renderer_->SetQuality(*quality);
        settings_.quality = std::string(QualityName(*quality));
        qualityProbe_.reset();
        if (auto error = SaveSettings(settings_, options_.settingsFile); !error.empty()) engine::Debug::LogWarning(error);
    }
}

void DesktopApp::HandleEvent(const SDL_Event& event) {
    auto& input = engine_.input();
    switch (event.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    SDL_GL_GetDrawableSize(window_, &width_, &height_);
                    engine::Screen::SetSize(width_, height_);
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
        case SDL_CONTROLLERBUTTONUP: {
            // Any pad input after a disconnect means the player is back.
            padLost_ = false;
            const std::string name = SDL_GameControllerGetStringForButton(
                static_cast<SDL_GameControllerButton>(event.cbutton.button));
            static const std::pair<const char*, engine::KeyCode> actions[] = {
                {"punch", engine::KeyCode::J}, {"kick", engine::KeyCode::K}, {"rod", engine::KeyCode::L},
                {"hammer", engine::KeyCode::H}, {"key", engine::KeyCode::E}, {"pause", engine::KeyCode::P},
                {"back", engine::KeyCode::Escape}};
            for (auto& [action, code] : actions) {
                auto bound = settings_.pad.find(action);
                if (bound != settings_.pad.end() && bound->second == name)
                    input.QueueKey(code, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        }
        default: break;
    }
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
    if (auto code = EngineKey(key, settings_)) {
        engine_.input().QueueKey(*code, down);
        if (recorder_) recorder_->Key(gameFrame_, *code, down);
    }
}

void DesktopApp::ToggleFullscreen() {
    const bool full = settings_.windowMode != WindowMode::Fullscreen;
    SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    settings_.windowMode = full ? WindowMode::Fullscreen : WindowMode::Windowed;
    if (auto error = SaveSettings(settings_, options_.settingsFile); !error.empty()) engine::Debug::LogWarning(error);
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
    if (announce) {
        notice_ = message;
        noticeUntil_ = engine_.realtimeSinceStartup() + 3.0;
    }
    if (!written) std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace desktop
