#pragma once
// The picture the cameras draw into before it goes to the screen: a colour texture and a depth
// buffer at the quality's share of the window's size. The post pass smooths its edges and scales
// it to the window.
#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace desktop {

class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Makes (or remakes, on a new size) the target and binds it for drawing.
    void Begin(int width, int height);
    void BindColour(GLenum unit) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace desktop
