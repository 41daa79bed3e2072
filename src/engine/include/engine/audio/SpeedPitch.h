#pragma once
// Makes the audio source on its object sound like an engine working harder: each frame it sets the
// source's pitch from how fast the object moves (idle at rest, rising with speed, up to a ceiling).
// A vehicle carries it next to its looping engine sound.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {

class SpeedPitch final : public Behaviour {
public:
    float idlePitch = 0.8f;
    float pitchPerSpeed = 0.06f;  // pitch added per metre a second
    float maxPitch = 2.0f;

    void Update() override;
    float speed() const { return speed_; }
    static void reflect(Reflection<SpeedPitch>& r);

private:
    std::optional<glm::vec3> last_;
    float speed_ = 0;  // metres a second, smoothed
};

}  // namespace engine
