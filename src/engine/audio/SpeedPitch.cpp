/*
 * Sets the pitch of the object's AudioSource from a smoothed speed, measured by how far the object
 * moved since the previous Update.
 */
#include "engine/audio/SpeedPitch.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void SpeedPitch::Update() {
    const glm::vec3 now = transform().position();
    const float dt = Time::deltaTime();
    if (last_ && dt > 0) {
        const float measured = glm::length(now - *last_) / dt;
        // At dt 0.02 this closes 8% of the gap; the cap stops frames over 0.25 s from
        // overshooting.
        speed_ += (measured - speed_) * std::min(1.0f, dt * 4.0f);  // a quarter second to follow
    }
    last_ = now;
    // maxPitch must be at least 0.1, or std::clamp is undefined.
    if (Ref<AudioSource> source = GetComponent<AudioSource>())
        source->pitch = std::clamp(idlePitch + pitchPerSpeed * speed_, 0.1f, maxPitch);
}

void SpeedPitch::reflect(Reflection<SpeedPitch>& r) {
    r.field("idlePitch", &SpeedPitch::idlePitch);
    r.field("pitchPerSpeed", &SpeedPitch::pitchPerSpeed);
    r.field("maxPitch", &SpeedPitch::maxPitch);
}

REGISTER_COMPONENT(SpeedPitch)

}  // namespace engine
