#include "core/TomlText.h"

namespace game {

TomlText ParseTomlText(std::string_view text, const std::string& source) {
    TomlText result;
    try {
        result.table = toml::parse(text, source);
    } catch (const toml::parse_error& e) {
        result.error = source + ":" + std::to_string(e.source().begin.line) + ":" + std::to_string(e.source().begin.column) +
                       ": " + std::string(e.description());
    }
    return result;
}

}  // namespace game
