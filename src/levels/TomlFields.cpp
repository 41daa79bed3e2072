/*
 * Pulls single values out of a parsed TOML tree by key, checks their type and range, and turns
 * whole nodes into JSON. An absent key is no fault: the fallback or a null pointer comes back
 * silently, while a value that is present but unfit is reported at its own line and column. The
 * object holds nothing but a reference to the error list, so its reads can come in any order.
 */
#include "levels/TomlFields.h"

#include <algorithm>
#include <cmath>

namespace game::levels {

// A null node gives a default SourcePos, so an error with no node to point at can still be added.
SourcePos TomlFields::At(const toml::node* node) {
    if (!node) return {};
    return {node->source().begin.line, node->source().begin.column};
}

const toml::table* TomlFields::Table(const toml::table& parent, std::string_view key) const {
    const toml::node* n = parent.get(key);
    if (!n) return nullptr;
    if (!n->is_table()) {
        Error(n, "\"" + std::string(key) + "\" must be a table");
        return nullptr;
    }
    return n->as_table();
}

void TomlFields::Only(const toml::table& t, std::initializer_list<std::string_view> keys, const std::string& where) const {
    for (auto& [key, node] : t)
        if (std::find(keys.begin(), keys.end(), key.str()) == keys.end())
            Error(&node, "unknown key \"" + std::string(key.str()) + "\" in " + where);
}

double TomlFields::Number(const toml::table& t, std::string_view key, double fallback, double min, double max) const {
    const toml::node* n = t.get(key);
    if (!n) return fallback;
    if (!n->is_number()) {
        Error(n, "\"" + std::string(key) + "\" must be a number");
        return fallback;
    }
    // TOML keeps 3 and 3.0 as different types; both are taken, and the integer is widened.
    const double v = n->is_integer() ? static_cast<double>(n->as_integer()->get()) : n->as_floating_point()->get();
    // A negated in-range test, because comparisons with NaN are false: `v < min || v > max` would
    // let NaN through. Both ends are allowed, and the fallback is not held to them.
    if (!(v >= min && v <= max)) {
        Error(n, "\"" + std::string(key) + "\" must be from " + Format(min) + " to " + Format(max));
        return fallback;
    }
    return v;
}

std::string TomlFields::String(const toml::table& t, std::string_view key, std::string fallback) const {
    const toml::node* n = t.get(key);
    if (!n) return fallback;
    if (!n->is_string()) {
        Error(n, "\"" + std::string(key) + "\" must be a string");
        return fallback;
    }
    return n->as_string()->get();
}

bool TomlFields::Bool(const toml::table& t, std::string_view key, bool fallback) const {
    const toml::node* n = t.get(key);
    if (!n) return fallback;
    if (!n->is_boolean()) {
        Error(n, "\"" + std::string(key) + "\" must be true or false");
        return fallback;
    }
    return n->as_boolean()->get();
}

// Calls itself for nested tables and arrays. The call that meets a bad value reports it; the
// callers above pass nullopt up and drop what they had built, so one conversion reports at most
// one fault.
std::optional<nlohmann::json> TomlFields::Json(const toml::node& node) const {
    using nlohmann::json;
    if (const auto* t = node.as_table()) {
        json out = json::object();
        for (auto& [key, value] : *t) {
            auto v = Json(value);
            if (!v) return std::nullopt;
            out[std::string(key.str())] = std::move(*v);
        }
        return out;
    }
    if (const auto* a = node.as_array()) {
        json out = json::array();
        for (const toml::node& value : *a) {
            auto v = Json(value);
            if (!v) return std::nullopt;
            out.push_back(std::move(*v));
        }
        return out;
    }
    if (const auto* s = node.as_string()) return json(s->get());
    if (const auto* i = node.as_integer()) return json(i->get());
    if (const auto* b = node.as_boolean()) return json(b->get());
    if (const auto* f = node.as_floating_point()) {
        if (std::isfinite(f->get())) return json(f->get());
        Error(&node, "a number of a scene object must be finite");
        return std::nullopt;
    }
    Error(&node, "dates and times have no place in a scene object");
    return std::nullopt;
}

std::string TomlFields::Format(double v) {
    // to_string writes six decimals: 2.5 comes as "2.500000" and is cut to "2.5", while 10 goes
    // through "10." to "10". The point stops the trimming, so zeros of the whole part stay.
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace game::levels
