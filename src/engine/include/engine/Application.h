#pragma once
// Questions about the platform the game runs on.
#include <string_view>

namespace engine {

class Application {
public:
    // True when the game plays the phone's part (the desktop does by default): the Escape key is
    // the back key and the native plugins answer.
    static bool isAndroid();
    static void SetAndroid(bool android);
    // Asks the program to close after this frame.
    static void Quit();
    static bool quitRequested();
    // Opens a URL with the system's handler (see platform/SystemOpener.h); never through a shell.
    static void OpenURL(std::string_view url);
};

}  // namespace engine
