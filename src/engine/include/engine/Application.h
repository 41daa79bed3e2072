#pragma once
// Questions about the platform the game runs on.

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
};

}  // namespace engine
