/*
 * Keeps a pool of simulated billboards. Emit turns a burst into particles with random headings,
 * speeds, lives and sizes, Update moves them and drops the expired, and Draw builds two triangles
 * for each and streams them to the GPU. Draw refills the mutable vertices_ as scratch space but
 * changes no particle, so it may run any number of times between updates.
 */
#include "render/Particles.h"

#include <algorithm>
#include <cmath>

#include "render/Shaders.h"

namespace desktop {

Particles::Particles() : program_(shaders::kParticleVertex, shaders::kParticleFragment) {}

float Particles::Random() {
    seed_ = seed_ * 1664525u + 1013904223u;  // pictures only: a small generator of our own is enough
    // The shift leaves 24 bits, which a float holds exactly, and 16777216 is 2^24, so the result
    // runs from 0 up to but not including 1.
    return (seed_ >> 8) / 16777216.0f;
}

void Particles::Emit(const BurstDesc& burst, glm::vec3 at, glm::vec3 direction) {
    const float length = glm::length(direction);
    const glm::vec3 along = length > 1e-4f ? direction / length : glm::vec3(0, 1, 0);
    // A full budget drops the rest of the burst; living particles are not replaced.
    for (int i = 0; i < burst.count && static_cast<int>(particles_.size()) < budget_; ++i) {
        glm::vec3 random{Random() * 2 - 1, Random() * 2 - 1, Random() * 2 - 1};
        glm::vec3 heading = along + random * burst.spread;
        // Mirrors a heading that points backwards: a dot product of -0.4 becomes +0.4 and the
        // sideways part is unchanged.
        if (glm::dot(heading, along) < 0) heading -= along * glm::dot(heading, along) * 2.0f;  // into the half round it
        const float h = glm::length(heading);
        heading = h > 1e-4f ? heading / h : along;
        particles_.push_back({at, heading * burst.speed * (0.5f + 0.5f * Random()), 0.0f, burst.life * (0.6f + 0.4f * Random()),
                              burst.size * (0.7f + 0.6f * Random()), burst.grow, burst.gravity, burst.drag, burst.color,
                              burst.fadeTo, burst.additive});
    }
}

void Particles::Update(float seconds) {
    if (seconds <= 0) return;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity.y -= p.gravity * seconds;
        // Held at 0 so that a long step cannot reverse the motion: drag 4 over 0.5 s would give a
        // factor of -1.
        p.velocity *= std::max(0.0f, 1.0f - p.drag * seconds);
        p.position += p.velocity * seconds;
        p.size += p.grow * seconds;
        if (p.position.y < 0.02f && p.gravity > 0) {  // settles on the floor
            p.position.y = 0.02f;
            p.velocity *= 0.3f;
            p.velocity.y = 0;
        }
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void Particles::Draw(const glm::mat4& viewProjection, const glm::mat4& view) const {
    if (particles_.empty()) return;
    const glm::vec3 right{view[0][0], view[1][0], view[2][0]}, up{view[0][1], view[1][1], view[2][1]};
    program_.Use();
    program_.Set("uViewProjection", viewProjection);
    // Blended particles go first, so the additive ones brighten them instead of being covered.
    for (bool additive : {false, true}) {
        vertices_.clear();
        for (const Particle& p : particles_) {
            if (p.additive != additive) continue;
            const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
            const glm::vec4 color = p.color + (p.fadeTo - p.color) * t;
            const glm::vec3 r = right * p.size, u = up * p.size;
            const BatchVertex a{p.position - r - u, {0, 0}, color}, b{p.position + r - u, {1, 0}, color},
                c{p.position + r + u, {1, 1}, color}, d{p.position - r + u, {0, 1}, color};
            vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
        }
        if (vertices_.empty()) continue;
        if (additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        stream_.Draw(vertices_, GL_TRIANGLES);
    }
    // Later drawing finds ordinary alpha blending again, even after the additive pass.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace desktop
