#pragma once
// TOML text read into a table, with any fault turned into one line: "<source>:<line>:<column>: <message>".
#include <string>
#include <string_view>

#include <toml++/toml.h>

namespace game {

struct TomlText {
    toml::table table;   // empty when `error` is set
    std::string error;
};

TomlText ParseTomlText(std::string_view text, const std::string& source);

}  // namespace game
