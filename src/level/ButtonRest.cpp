#include "level/ButtonRest.h"

namespace game {

using namespace engine;

void ButtonRest::LateUpdate() {
    if (!button || !look) return;
    const Transform* panel = button->transform().parent();
    // The button's own flag tells a hidden button from a hidden panel, which activeInHierarchy
    // would not.
    const bool resting = !button->activeSelf() && panel && panel->gameObject().activeInHierarchy();
    if (look->activeSelf() != resting) look->SetActive(resting);
}

void ButtonRest::reflect(Reflection<ButtonRest>& r) {
    r.field("button", &ButtonRest::button);
    r.field("look", &ButtonRest::look);
}
REGISTER_COMPONENT(ButtonRest)

}  // namespace game
