/*
 * Builds shapes and text as triangles in one shared vertex list, which Flush uploads, draws and
 * empties. Vertices are drawn in the order they were appended, so later shapes cover earlier ones.
 * Pictures bypass the list and are drawn at once with their own texture.
 */
#include "render/BatchPainter.h"

#include <cmath>

#include "render/Shaders.h"

namespace desktop {

BatchPainter::BatchPainter() : program_(shaders::kBatchVertex, shaders::kBatchFragment) {
    // The font is optional: without one, shapes still draw and AppendText adds nothing.
    if (auto file = FontAtlas::FindFont()) font_ = std::make_unique<FontAtlas>(*file, 48.0f);
}

void BatchPainter::AppendRect(glm::vec2 lo, glm::vec2 hi, glm::vec4 color) {
    AppendQuad(lo, {hi.x, lo.y}, hi, {lo.x, hi.y}, color);
}

// Splits into the triangles a b c and a c d, so the corners must go round the outline in order.
void BatchPainter::AppendQuad(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, glm::vec4 color) {
    const BatchVertex va{{a, 0}, {-1, -1}, color}, vb{{b, 0}, {-1, -1}, color}, vc{{c, 0}, {-1, -1}, color},
        vd{{d, 0}, {-1, -1}, color};
    vertices_.insert(vertices_.end(), {va, vb, vc, va, vc, vd});
}

// A fan of separate triangles, 96 vertices at 32 segments. Neighbours compute their shared angle
// by the same expression, so no crack opens between them.
void BatchPainter::AppendDisc(glm::vec2 centre, float radius, glm::vec4 color, int segments) {
    for (int i = 0; i < segments; ++i) {
        const float a0 = 6.2831853f * i / segments, a1 = 6.2831853f * (i + 1) / segments;
        vertices_.push_back({{centre, 0}, {-1, -1}, color});
        vertices_.push_back({{centre + radius * glm::vec2(std::cos(a0), std::sin(a0)), 0}, {-1, -1}, color});
        vertices_.push_back({{centre + radius * glm::vec2(std::cos(a1), std::sin(a1)), 0}, {-1, -1}, color});
    }
}

void BatchPainter::AppendRing(glm::vec2 centre, float inner, float outer, glm::vec4 color, int segments) {
    for (int i = 0; i < segments; ++i) {
        const float a0 = 6.2831853f * i / segments, a1 = 6.2831853f * (i + 1) / segments;
        const glm::vec2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
        AppendQuad(centre + d0 * inner, centre + d0 * outer, centre + d1 * outer, centre + d1 * inner, color);
    }
}

void BatchPainter::AppendLine(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) {
    glm::vec2 along = b - a;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // Too short to have a direction; dividing by the length would blow up.
    if (length < 1e-4f) return;
    // Half the width, at right angles to the line: from (0,0) to (10,0) with width 2 it is (0,1),
    // giving corners at y -1 and 1.
    const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width * 0.5f);
    AppendQuad(a - side, b - side, b + side, a + side, color);
}

void BatchPainter::AppendText(std::string_view text, glm::vec2 origin, float scale, glm::vec4 color, float outline) {
    if (const FontAtlas* f = font()) f->AppendText(vertices_, text, origin, scale, color, outline);
}

// Shapes still waiting in the list are drawn later, so anything meant to lie under the picture
// must be flushed first. The v coordinate is 0 at the top edge and 1 at the bottom.
void BatchPainter::DrawPicture(GLuint texture, const glm::mat4& transform, glm::vec4 tint) {
    std::vector<BatchVertex> quad;
    const BatchVertex a{{-0.5f, -0.5f, 0}, {0, 1}, tint, -1}, b{{0.5f, -0.5f, 0}, {1, 1}, tint, -1},
        c{{0.5f, 0.5f, 0}, {1, 0}, tint, -1}, d{{-0.5f, 0.5f, 0}, {0, 0}, tint, -1};
    quad.insert(quad.end(), {a, b, c, a, c, d});
    program_.Use();
    program_.Set("uProjection", transform);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    program_.Set("uAtlas", 0);
    stream_.Draw(quad, GL_TRIANGLES);
}

// The mode applies to the whole list. The shape methods append triangles, so a list for GL_LINES
// has to be filled through vertices().
void BatchPainter::Flush(const glm::mat4& projection, GLenum mode) {
    if (vertices_.empty()) return;
    program_.Use();
    program_.Set("uProjection", projection);
    // Bound again at each flush, because DrawPicture leaves its own texture on the same unit.
    if (const FontAtlas* f = font()) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, f->texture());
        program_.Set("uAtlas", 0);
    }
    stream_.Draw(vertices_, mode);
    vertices_.clear();
}

}  // namespace desktop
