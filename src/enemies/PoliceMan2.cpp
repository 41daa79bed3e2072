/*
 * Supplies the shared policeman's two choices: redlite is left alone, and `attacking3` is the
 * component enabled on joining.
 */
#include "enemies/PoliceMan2.h"

#include "enemies/attacking3.h"

namespace game {

PoliceMan2::PoliceMan2()
    : PoliceMan(false, [](const engine::GameObject& self) { self.GetComponent<attacking3>()->SetEnabled(true); }) {}

void PoliceMan2::reflect(engine::Reflection<PoliceMan2>& r) { reflectPoliceMan(r); }
REGISTER_COMPONENT(PoliceMan2)

}  // namespace game
