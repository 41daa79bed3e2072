#pragma once
// A struck figure lights up for a moment: every renderer of the figure takes the full flash tint,
// which fades out over `seconds`. The component is added to the figure by the first blow.
#include "engine/Engine.h"

namespace game {

class HitFlash : public engine::Behaviour {
public:
    float seconds = 0.25f;

    // Flashes `figure` (adding the component on its first blow).
    static void On(engine::GameObject& figure);

    void Update() override;

    static void reflect(engine::Reflection<HitFlash>& r);

private:
    float left_ = 0;  // seconds of the flash still to fade

    void Tint(float flash);
};

}  // namespace game
