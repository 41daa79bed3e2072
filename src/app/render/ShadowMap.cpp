#include "render/ShadowMap.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace desktop {

ShadowMap::ShadowMap(int size) : size_(size) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Sixteen bits of depth are ample for the few tens of metres the map spans, and halve what a
    // software renderer clears, writes and reads of it every frame.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    // Linear filtering of a comparison sampler blends four depth tests: soft edges for one tap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

glm::mat4 ShadowMap::Fit(const glm::mat4& view, const glm::mat4& projection, float nearPlane, float farPlane, float reach,
                         glm::vec3 lightDirection) const {
    // The corners of the view's frustum cut at `reach`, in the world.
    const glm::mat4 inverse = glm::inverse(projection * view);
    const float cut = std::clamp((reach - nearPlane) / std::max(farPlane - nearPlane, 1e-3f), 0.0f, 1.0f);
    std::array<glm::vec3, 8> corners;
    int k = 0;
    for (float x : {-1.0f, 1.0f})
        for (float y : {-1.0f, 1.0f}) {
            glm::vec4 nearCorner = inverse * glm::vec4(x, y, -1.0f, 1.0f), farCorner = inverse * glm::vec4(x, y, 1.0f, 1.0f);
            const glm::vec3 n = glm::vec3(nearCorner) / nearCorner.w, f = glm::vec3(farCorner) / farCorner.w;
            corners[k++] = n;
            corners[k++] = n + (f - n) * cut;
        }
    // A sphere round them keeps the map's size the same as the camera turns; its texel grid is
    // then fixed in the light's frame, so snapping the centre to it stops the edges crawling.
    glm::vec3 centre(0.0f);
    for (const glm::vec3& c : corners) centre += c / 8.0f;
    float radius = 0;
    for (const glm::vec3& c : corners) radius = std::max(radius, glm::distance(c, centre));
    radius = std::ceil(radius);
    const glm::vec3 up = std::abs(lightDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 lightView = glm::lookAtLH(glm::vec3(0.0f), lightDirection, up);
    glm::vec3 lightCentre = glm::vec3(lightView * glm::vec4(centre, 1.0f));
    const float texel = 2.0f * radius / size_;
    lightCentre.x = std::floor(lightCentre.x / texel) * texel;
    lightCentre.y = std::floor(lightCentre.y / texel) * texel;
    constexpr float kBehind = 40.0f;  // casters behind the view (a wall between sun and hero) still cast
    const glm::mat4 lightProjection = glm::orthoLH_NO(lightCentre.x - radius, lightCentre.x + radius, lightCentre.y - radius,
                                                      lightCentre.y + radius, lightCentre.z - radius - kBehind,
                                                      lightCentre.z + radius);
    return lightProjection * lightView;
}

void ShadowMap::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Bind(GLenum unit) const {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace desktop
