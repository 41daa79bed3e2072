/*
 * Start takes a snapshot of the object's other components, and Update walks that list on a key
 * press; components added later are not in it.
 */
#include "enemies/HelliEffect.h"

#include "engine/Input.h"

namespace game {

using namespace engine;

void HelliEffect::Start() {
    // Emptied first, so entries already in the field are not listed twice.
    components.clear();
    for (auto& c : gameObject().components())
        if (c.get() != this) components.push_back(c.get());
}

void HelliEffect::Update() {
    if (!Input::GetKeyDown(KeyCode::Return)) return;
    for (const Ref<Component>& c : components) {
        // The cast singles out the placement, which is not a script to switch off.
        if (dynamic_cast<Transform*>(c.get())) {
            Debug::Log("HelliEffect: the placement stays");
            continue;
        }
        Ref<Behaviour> script = FirstScript();
        script->SetEnabled(false);
        Debug::Log(script->gameObject().name());
    }
}

Ref<Behaviour> HelliEffect::FirstScript() const { return gameObject().GetComponent<Behaviour>(); }

void HelliEffect::reflect(Reflection<HelliEffect>& r) { r.field("components", &HelliEffect::components); }
REGISTER_COMPONENT(HelliEffect)

}  // namespace game
