// SDL's touch and life-cycle events as the engine gets them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <SDL.h>

#include "desktop/PhoneEvents.h"
#include "engine/Engine.h"
#include "engine/Input.h"

using desktop::PhoneEvents;

namespace {

// Builds a touch event as SDL sends it: x and y are fractions of the window, with y counted down
// from the top.
SDL_Event Finger(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// For the app life-cycle events windowEvent stays 0; it tells events apart only when type is
// SDL_WINDOWEVENT.
SDL_Event Of(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    return e;
}

TEST(PhoneEvents, FingersBecomePointersInPixelsFromTheBottomLeftAndMadeUpOnesAreDropped) {
    engine::Engine engine;
    auto& input = engine.input();
    // The handler scales to the window and flips y: 0.25 of 800 is 200, and 0.25 down from the top
    // of 400 is 300 up from the bottom.
    EXPECT_EQ(PhoneEvents::Handle(Finger(SDL_FINGERDOWN, 3, 1, 0.25f, 0.25f), engine, 800, 400), PhoneEvents::Result::Handled);
    PhoneEvents::Handle(Finger(SDL_FINGERDOWN, 3, 2, 1.0f, 0.0f), engine, 800, 400);
    // SDL marks touches it makes up from the mouse with this id. The count of 2 and the unchanged
    // first position below show that it was dropped.
    PhoneEvents::Handle(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1, 0.5f, 0.5f), engine, 800, 400);
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.pointers()[1].position, glm::vec2(200, 300));
    EXPECT_EQ(input.pointers()[2].position, glm::vec2(800, 400));

    // Out-of-range or broken values keep to the window's edge.
    PhoneEvents::Handle(Finger(SDL_FINGERMOTION, 3, 1, NAN, 7.0f), engine, 800, 400);
    PhoneEvents::Handle(Finger(SDL_FINGERUP, 3, 2, 1.0f, 0.0f), engine, 800, 400);
    input.BeginFrame();
    // The NaN x becomes 0, and y = 7 is held to 1, the bottom edge, which is 0 once flipped.
    EXPECT_EQ(input.pointers()[1].position, glm::vec2(0, 0));
    // A lifted finger is still listed in the frame that reports its release.
    EXPECT_TRUE(input.pointers()[2].up);
}

TEST(PhoneEvents, TheAppsLifeCycleSendsTheEngineAwayAndBack) {
    engine::Engine engine;
    // One engine runs through the cases in order, and the expected state flips at each, so an
    // event that did nothing would fail its check.
    struct Case {
        SDL_Event event;
        bool background;
    } cases[] = {
        {Of(SDL_APP_WILLENTERBACKGROUND), true},  {Of(SDL_APP_DIDENTERFOREGROUND), false},
        {Of(SDL_APP_DIDENTERBACKGROUND), true},   {Of(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED), false},
        {Of(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED), true}, {Of(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN), false},
        {Of(SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PhoneEvents::Handle(c.event, engine, 800, 400), PhoneEvents::Result::Handled);
        EXPECT_EQ(engine.inBackground(), c.background) << c.event.type << " " << int(c.event.window.event);
    }
    EXPECT_EQ(PhoneEvents::Handle(Of(SDL_APP_LOWMEMORY), engine, 800, 400), PhoneEvents::Result::LowMemory);
    // Losing the focus alone is left to the caller, unlike being minimized or hidden.
    EXPECT_EQ(PhoneEvents::Handle(Of(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST), engine, 800, 400),
              PhoneEvents::Result::NotMine);
    EXPECT_EQ(PhoneEvents::Handle(Of(SDL_KEYDOWN), engine, 800, 400), PhoneEvents::Result::NotMine);
}

// The phone's launcher entry starts the same program on OpenGL ES, full screen, as a phone.
TEST(PhoneEvents, ThePhonesLauncherEntryStartsFullScreenOnGles) {
    std::ifstream file("assets/desktop/cellbreak-phone.desktop");
    std::stringstream text;
    text << file.rdbuf();
    const std::string entry = text.str();
    ASSERT_NE(entry.find("[Desktop Entry]"), std::string::npos);
    // The value starts after the 6 characters of "\nExec=" and ends at the next newline: with the
    // match at 100 and that newline at 130, it is the 24 characters from 106.
    const auto exec = entry.substr(entry.find("\nExec=") + 6, entry.find('\n', entry.find("\nExec=") + 1) - entry.find("\nExec=") - 6);
    for (const char* part : {"cellbreak", "--gles", "--fullscreen", "--platform phone"})
        EXPECT_NE(exec.find(part), std::string::npos) << exec;
    EXPECT_NE(entry.find("Mobile"), std::string::npos) << "shown on phone shells";
    // The validator runs only where it is installed; elsewhere the text checks above have to do.
    if (std::system("command -v desktop-file-validate > /dev/null 2>&1") == 0) {
        EXPECT_EQ(std::system("desktop-file-validate assets/desktop/cellbreak-phone.desktop"), 0);
    }
}

}  // namespace
