#pragma once
// The sun's shadow map: a depth texture seen from the key light, fitted each frame round the part
// of the level the camera sees (up to a reach), and snapped to whole texels so that shadow edges
// hold still as the camera moves.
#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace desktop {

class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // The light's view-projection that covers what `viewProjection` sees from its near plane out
    // to `reach` world units, for a sun shining along `lightDirection`.
    glm::mat4 Fit(const glm::mat4& view, const glm::mat4& projection, float nearPlane, float farPlane, float reach,
                  glm::vec3 lightDirection) const;

    // Binds the map as the drawing target (depth only), cleared.
    void BeginDrawing() const;
    void Bind(GLenum unit) const;
    int size() const { return size_; }

private:
    int size_;
    GLuint texture_ = 0, framebuffer_ = 0;
};

}  // namespace desktop
