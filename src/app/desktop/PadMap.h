#pragma once
// What a game controller's button presses in the engine: its fixed menu key (the d-pad's arrows,
// A's Return, B's Escape) and the keys of the actions bound to it in the settings (A kicks, Start
// pauses, Back is the phone's back key by default). Buttons go by SDL's names ("a", "dpup").
#include <string_view>
#include <vector>

#include "desktop/Settings.h"
#include "engine/Input.h"

namespace desktop {

class PadMap {
public:
    static std::vector<engine::KeyCode> KeysFor(std::string_view button, const Settings& settings);
    // The engine key each bindable action presses, by the settings' action names.
    static const std::vector<std::pair<const char*, engine::KeyCode>>& Actions();
};

}  // namespace desktop
