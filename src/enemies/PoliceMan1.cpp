/*
 * Supplies the shared policeman's two choices: the red light is lit, and `attacking` is the
 * component enabled on joining.
 */
#include "enemies/PoliceMan1.h"

#include "enemies/attacking.h"

namespace game {

PoliceMan1::PoliceMan1()
    : PoliceMan(true, [](const engine::GameObject& self) { self.GetComponent<attacking>()->SetEnabled(true); }) {}

void PoliceMan1::reflect(engine::Reflection<PoliceMan1>& r) { reflectPoliceMan(r); }
REGISTER_COMPONENT(PoliceMan1)

}  // namespace game
