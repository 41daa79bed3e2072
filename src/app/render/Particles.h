#pragma once
// Short-lived soft dots facing the camera: sparks, dust, chunks, blood, flashes, fire and smoke.
// Bright kinds add to the light (sparks, fire, flashes); the others blend over the scene. They
// are only pictures: nothing in the game sees them.
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "render/GlResources.h"

namespace desktop {

// How a burst's particles start and age.
struct BurstDesc {
    int count = 10;
    float speed = 3.0f;          // world units per second, spread 50%..100%
    float spread = 1.0f;         // 0: all along the direction; 1: any way in the half round it
    float life = 0.6f;           // seconds, spread 60%..100%
    float size = 0.15f;          // world units
    float grow = 0.0f;           // size added per second
    float gravity = 0.0f;        // world units per second², downwards (negative rises)
    float drag = 0.0f;           // share of speed lost per second
    glm::vec4 color{1.0f};       // at birth
    glm::vec4 fadeTo{1.0f, 1.0f, 1.0f, 0.0f};  // at death
    bool additive = false;
};

class Particles {
public:
    Particles();

    void SetBudget(int maxParticles) { budget_ = maxParticles; }
    void Emit(const BurstDesc& burst, glm::vec3 at, glm::vec3 direction);
    // Moves and ages them by `seconds` of game time.
    void Update(float seconds);
    void Clear() { particles_.clear(); }
    std::size_t count() const { return particles_.size(); }

    // Draws them for a camera with `view` (its rows give the screen's right and up).
    void Draw(const glm::mat4& viewProjection, const glm::mat4& view) const;

private:
    struct Particle {
        glm::vec3 position, velocity;
        float age, life, size, grow, gravity, drag;
        glm::vec4 color, fadeTo;
        bool additive;
    };
    float Random();

    std::vector<Particle> particles_;
    int budget_ = 1000;
    unsigned seed_ = 12345u;
    ShaderProgram program_;
    mutable StreamBuffer stream_;
    mutable std::vector<BatchVertex> vertices_;
};

}  // namespace desktop
