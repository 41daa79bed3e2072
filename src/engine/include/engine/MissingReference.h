#pragma once
// Thrown when an empty handle is used. The engine catches it at the boundary of every callback
// and every timed sequence, logs one line and goes on; the callback ends at the point of use.
#include <stdexcept>
#include <string>

namespace engine {

class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
