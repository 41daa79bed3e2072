/*
 * Translates a controller button's name into engine keys, joining a fixed table for the menus with
 * the bindings in the settings.
 */
#include "desktop/PadMap.h"

#include <array>

namespace desktop {

// Built on the first call and kept, so the reference stays valid. The names are the ones KeysFor
// looks up in settings.pad, so renaming one here loses its saved binding.
const std::vector<std::pair<const char*, engine::KeyCode>>& PadMap::Actions() {
    static const std::vector<std::pair<const char*, engine::KeyCode>> actions = {
        {"punch", engine::KeyCode::J}, {"kick", engine::KeyCode::K}, {"rod", engine::KeyCode::L},
        {"hammer", engine::KeyCode::H}, {"key", engine::KeyCode::E}, {"pause", engine::KeyCode::P},
        {"back", engine::KeyCode::Backspace}, {"punch2", engine::KeyCode::U}, {"kick2", engine::KeyCode::I}};
    return actions;
}

// One button can give several keys, menu keys first: with "punch" bound to "a", the button "a"
// gives Return, then J. A button found in neither table gives an empty list.
std::vector<engine::KeyCode> PadMap::KeysFor(std::string_view button, const Settings& settings) {
    static constexpr std::array<std::pair<std::string_view, engine::KeyCode>, 6> kMenuKeys = {{
        {"dpup", engine::KeyCode::Up}, {"dpdown", engine::KeyCode::Down}, {"dpleft", engine::KeyCode::Left},
        {"dpright", engine::KeyCode::Right}, {"a", engine::KeyCode::Return}, {"b", engine::KeyCode::Escape}}};
    std::vector<engine::KeyCode> keys;
    for (const auto& [name, key] : kMenuKeys)
        if (name == button) keys.push_back(key);
    for (const auto& [action, key] : Actions()) {
        auto bound = settings.pad.find(action);
        if (bound != settings.pad.end() && bound->second == button) keys.push_back(key);
    }
    return keys;
}

}  // namespace desktop
