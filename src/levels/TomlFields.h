#pragma once
// Typed reads of a level file's TOML values. A bad value is reported to the file's error list
// and the read returns its fallback, so that reading goes on and every fault is found in one go.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>
#include <toml++/toml.h>

#include "levels/LevelErrors.h"

namespace game::levels {

class TomlFields {
public:
    explicit TomlFields(LevelErrors& errors) : errors_(errors) {}

    static SourcePos At(const toml::node* node);
    void Error(const toml::node* at, const std::string& what) const { errors_.Add(At(at), what); }

    // The sub-table under `key`; nullptr when absent (or not a table, which is reported).
    const toml::table* Table(const toml::table& parent, std::string_view key) const;
    // Reports every key of `t` that is not one of `keys`.
    void Only(const toml::table& t, std::initializer_list<std::string_view> keys, const std::string& where) const;
    // A number from `min` to `max` (NaN and infinities are out of range).
    double Number(const toml::table& t, std::string_view key, double fallback, double min, double max) const;
    std::string String(const toml::table& t, std::string_view key, std::string fallback) const;
    bool Bool(const toml::table& t, std::string_view key, bool fallback) const;
    // A TOML value as scene files write it; nullopt (reported) for what JSON cannot hold.
    std::optional<nlohmann::json> Json(const toml::node& node) const;

    static std::string Format(double v);

private:
    LevelErrors& errors_;
};

}  // namespace game::levels
