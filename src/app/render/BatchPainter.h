#pragma once
// Coloured shapes, text and lines gathered into one vertex list and drawn in as few calls as the
// order allows: the UI, the world's 3D texts and the debug view all paint through it.
#include <memory>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "render/FontAtlas.h"
#include "render/GlResources.h"

namespace desktop {

class BatchPainter {
public:
    BatchPainter();

    const FontAtlas* font() const { return font_ && font_->ok() ? font_.get() : nullptr; }
    std::vector<BatchVertex>& vertices() { return vertices_; }

    void AppendRect(glm::vec2 lo, glm::vec2 hi, glm::vec4 color);
    void AppendQuad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, glm::vec4 color);
    void AppendDisc(glm::vec2 centre, float radius, glm::vec4 color, int segments = 32);
    void AppendRing(glm::vec2 centre, float inner, float outer, glm::vec4 color, int segments = 32);
    // A bar of `width` from `a` to `b`.
    void AppendLine(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color);
    // Text with its baseline starting at `origin`, the baked size times `scale`.
    void AppendText(std::string_view text, glm::vec2 origin, float scale, glm::vec4 color, float outline = 0.0f);

    // A picture on the unit quad that `transform` places (top of the picture up), drawn at once.
    void DrawPicture(GLuint texture, const glm::mat4& transform, glm::vec4 tint);

    // Draws what was appended with `projection` (triangles or lines) and empties the list.
    void Flush(const glm::mat4& projection, GLenum mode = GL_TRIANGLES);

private:
    ShaderProgram program_;
    std::unique_ptr<FontAtlas> font_;
    StreamBuffer stream_;
    std::vector<BatchVertex> vertices_;
};

}  // namespace desktop
