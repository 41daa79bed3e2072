#pragma once
// Reveals the rod (and, in scene 12, a hint) as the roster's kill count rises.
#include "engine/Engine.h"
#include "engine/render/TextMesh.h"

namespace game {

class RodItem : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> rod, redspotlight, cash, rod2;
    engine::Ref<engine::TextMesh> msg;

    void Start() override;
    void Update() override;
    static void reflect(engine::Reflection<RodItem>& r);
};

}  // namespace game
