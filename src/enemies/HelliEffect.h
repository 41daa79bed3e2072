#pragma once
// A keyboard test aid: on the Return key it walks the other components of its object, noting the
// placement and switching off the object's first script component for each of the others.
#include <vector>

#include "engine/Engine.h"

namespace game {

class HelliEffect : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Component>> components;  // the others on its object

    void Start() override;
    void Update() override;

    static void reflect(engine::Reflection<HelliEffect>& r);

private:
    engine::Ref<engine::Behaviour> FirstScript() const;
};

}  // namespace game
