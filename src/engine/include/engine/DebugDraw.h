#pragma once
// Debug lines for the desktop's debug view: collider outlines, ray casts, the navigation mesh.
// Off by default; while off, adding a line costs one test of a flag. The physics world empties the
// buffer at the start of each frame's input step, so after a frame it holds that frame's lines.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class DebugDraw {
public:
    struct Line {
        glm::vec3 from;
        glm::vec3 to;
        glm::vec4 color;
    };

    static constexpr glm::vec4 kRed{1, 0, 0, 1};
    static constexpr glm::vec4 kGreen{0, 1, 0, 1};

    static bool enabled() { return enabled_; }
    static void SetEnabled(bool on) {
        enabled_ = on;
        if (!on) lines_.clear();
    }
    static void AddLine(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color) {
        if (enabled_) lines_.push_back({from, to, color});
    }
    static const std::vector<Line>& lines() { return lines_; }
    static void Clear() { lines_.clear(); }

private:
    inline static bool enabled_ = false;
    inline static std::vector<Line> lines_;
};

}  // namespace engine
