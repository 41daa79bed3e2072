/*
 * Passes each time query, and the time scale setter, straight to the engine that Engine::Get()
 * returns. No clock is kept here, so two reads agree only while the engine's own value stands
 * still.
 */
#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {

double Time::time() { return Engine::Get().time(); }
float Time::deltaTime() { return Engine::Get().deltaTime(); }
float Time::unscaledDeltaTime() { return Engine::Get().unscaledDeltaTime(); }
double Time::unscaledTime() { return Engine::Get().unscaledTime(); }
double Time::realtimeSinceStartup() { return Engine::Get().realtimeSinceStartup(); }
float Time::fixedDeltaTime() { return Engine::Get().fixedDeltaTime(); }
float Time::timeScale() { return Engine::Get().timeScale(); }
void Time::SetTimeScale(float scale) { Engine::Get().SetTimeScale(scale); }
std::uint64_t Time::frameCount() { return Engine::Get().frameCount(); }

}  // namespace engine
