/*
 * Puts a fresh one-entry list in place at start and logs its front text on each press of Return.
 */
#include "enemies/NewBehaviourScript1.h"

#include "engine/Input.h"

#include <algorithm>

namespace game {

using namespace engine;

void NewBehaviourScript1::Start() { newBeh = NewBehaviourScript("first entry"); }

void NewBehaviourScript1::Update() {
    if (Input::GetKeyDown(KeyCode::Return)) Debug::Log(newBeh.arrayList.front());
}

void NewBehaviourScript1::GetList(const std::vector<std::string>& list) const {
    // A negative m is raised to 0 before the cast, which would otherwise make it a huge count; m =
    // 7 with 5 entries logs 5.
    const std::size_t count = std::min(list.size(), static_cast<std::size_t>(std::max(m, 0)));
    for (std::size_t i = 0; i < count; ++i) Debug::Log(list[i]);
}

void NewBehaviourScript1::reflect(Reflection<NewBehaviourScript1>& r) { r.field("m", &NewBehaviourScript1::m); }
REGISTER_COMPONENT(NewBehaviourScript1)

}  // namespace game
