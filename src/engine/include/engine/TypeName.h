#pragma once
// The unqualified name of a type, taken from the compiler's function signature (no RTTI).
#include <string_view>

namespace engine {

template <class T>
constexpr std::string_view TypeNameOf() {
    std::string_view s = __PRETTY_FUNCTION__;  // "... [with T = engine::Camera; ...]"
    auto start = s.find("T = ") + 4;
    auto end = s.find_first_of(";]", start);
    s = s.substr(start, end - start);
    auto colon = s.rfind("::");
    return colon == std::string_view::npos ? s : s.substr(colon + 2);
}

}  // namespace engine
