/*
 * A blow calls On, which finds or adds the component and restarts its countdown; Update then
 * lowers the tint from 1 to 0 in proportion to the time left.
 */
#include "combat/HitFlash.h"

#include <algorithm>
#include <vector>

#include "engine/Time.h"
#include "engine/render/Renderer.h"

namespace game {

using namespace engine;

void HitFlash::On(GameObject& figure) {
    Ref<HitFlash> flash = figure.GetComponent<HitFlash>();
    if (!flash) flash = &figure.AddComponent<HitFlash>();
    flash->left_ = flash->seconds;
    flash->Tint(1.0f);
}

void HitFlash::Update() {
    if (left_ <= 0) return;
    // With 0.25 s set and 0.1 s left the tint is 0.4. Clamping at zero makes the last step write
    // exactly 0 before the early return takes over.
    left_ = std::max(0.0f, left_ - Time::deltaTime());
    Tint(seconds > 0 ? left_ / seconds : 0.0f);
}

void HitFlash::Tint(float flash) {
    // The explicit stack lets the walk reach renderers at any depth below the figure, not just on
    // its direct children.
    std::vector<Transform*> open{&transform()};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        for (Renderer* r : t->gameObject().GetComponents<Renderer>()) r->flash = flash;
        open.insert(open.end(), t->children().begin(), t->children().end());
    }
}

void HitFlash::reflect(Reflection<HitFlash>& r) { r.field("seconds", &HitFlash::seconds); }
REGISTER_COMPONENT(HitFlash)

}  // namespace game
