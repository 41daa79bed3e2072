/*
 * Keeps the platform and quit flags on the Engine singleton; Quit only raises its flag, and URLs
 * pass to the system opener.
 */
#include "engine/Application.h"

#include "engine/Engine.h"
#include "engine/platform/SystemOpener.h"

namespace engine {

bool Application::isAndroid() { return Engine::Get().android; }
void Application::SetAndroid(bool android) { Engine::Get().android = android; }
void Application::Quit() { Engine::Get().quitRequested = true; }
bool Application::quitRequested() { return Engine::Get().quitRequested; }
void Application::OpenURL(std::string_view url) { SystemOpener::OpenURL(url); }

}  // namespace engine
