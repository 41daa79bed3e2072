#pragma once
// Parses TOML text from outside the game (level files, settings). The text is first rewritten into
// plain ASCII with the same meaning: characters beyond ASCII are only legal inside strings and
// comments, so strings carry them as \U escapes and comments drop them. The parser then never meets
// a character beyond ASCII, whose whitespace tests are not safe for every code point.
#include <string>
#include <string_view>

#include <toml++/toml.h>

namespace game {

struct TomlText {
    toml::table table;
    std::string error;  // "<source>:<line>:<column>: <message>"; empty when the text parsed
};

TomlText ParseTomlText(std::string_view text, const std::string& source);

}  // namespace game
