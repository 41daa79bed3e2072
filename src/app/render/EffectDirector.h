#pragma once
// Reads what happens in the scene from one frame to the next and plays the effects that go with
// it: a copy of blood, sparks or grenade debris appearing, a bullet in flight, a breakable wall or
// the helicopter gone, the hero's fist or foot swinging. It also shakes the camera for a moment on
// heavy blows. It only watches: the game's rules never see it.
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "render/Particles.h"

namespace engine {
class Scene;
class Transform;
}

namespace desktop {

class EffectDirector {
public:
    // Watches `scene` after a game frame of `seconds` and moves the particles on by as much.
    void Update(const engine::Scene& scene, float seconds, double time);

    Particles& particles() { return particles_; }
    const Particles& particles() const { return particles_; }
    // Whether something of the effects moves with time alone (particles in the air, a shake).
    bool moving() const { return particles_.count() > 0 || shake_ > 0 || !fires_.empty(); }
    // The camera's view with this moment's shake in it.
    glm::mat4 Shaken(const glm::mat4& view) const;

private:
    struct Watched {
        std::string name;
        glm::vec3 position, start;
        bool seen;    // this frame
        bool breaks;  // its going (or first move) is an event still to play
    };
    struct Fire {
        glm::vec3 position;
        float left;  // seconds
    };
    void Appeared(const std::string& name, glm::vec3 at);
    void Gone(const Watched& what);
    void Shake(float strength) { shake_ = std::max(shake_, strength); }
    void WatchSwings(const engine::Scene& scene);
    void Swing(const engine::Transform& hero, bool kick);

    Particles particles_;
    const engine::Scene* scene_ = nullptr;
    std::unordered_map<unsigned long long, Watched> watched_;  // by object id
    std::vector<Fire> fires_;
    bool primed_ = false;
    float shake_ = 0;      // world units, decaying
    double time_ = 0;
    struct SwingWatch {
        std::string state;  // the hero's striking state last frame, empty when not striking
        float at = 0;       // its normalized time
    } swing_;
};

}  // namespace desktop
