#pragma once
// The one argument a delayed call, a message, a button binding or a timed sequence started by
// name may carry.
#include <string>
#include <variant>

#include "engine/Ref.h"

namespace engine {

class GameObject;

using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

// What a method or sequence registered by name takes.
enum class ArgKind { None, Bool, Int, Float, String, Object };

// Converts a value to the argument a method takes. Numbers convert between int and float; any
// other mismatch gives the argument's default.
template <class A>
A ValueAs(const Value& v);

template <>
inline bool ValueAs<bool>(const Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    if (auto* i = std::get_if<int>(&v)) return *i != 0;
    return false;
}
template <>
inline int ValueAs<int>(const Value& v) {
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return 0;
}
template <>
inline float ValueAs<float>(const Value& v) {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    return 0.0f;
}
template <>
inline std::string ValueAs<std::string>(const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}
template <>
inline Ref<GameObject> ValueAs<Ref<GameObject>>(const Value& v) {
    if (auto* r = std::get_if<Ref<GameObject>>(&v)) return *r;
    return {};
}

template <class A>
constexpr ArgKind ArgKindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
    else if constexpr (std::is_same_v<D, Ref<GameObject>>) return ArgKind::Object;
    else static_assert(sizeof(D) == 0, "methods callable by name take bool, int, float, std::string or Ref<GameObject>");
}

}  // namespace engine
