// The OpenGL renderer of the desktop program.
#include <epoxy/gl.h>

#include "desktop/DesktopApp.h"

namespace desktop {

namespace {

class GlRenderer final : public FrameRenderer {
public:
    void Draw(engine::Engine&, int width, int height, bool suspended, const std::string&) override {
        glViewport(0, 0, width, height);
        const float shade = suspended ? 0.05f : 0.12f;
        glClearColor(shade, shade, shade * 1.3f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
};

}  // namespace

std::unique_ptr<FrameRenderer> MakeGlRenderer() { return std::make_unique<GlRenderer>(); }

}  // namespace desktop
