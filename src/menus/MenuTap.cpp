#include "menus/MenuTap.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Input.h"

namespace game {

using namespace engine;

bool MenuTap::Hit(const Ref<Camera>& camera, RaycastHit& hit, Ray& ray) {
    ray = camera->ScreenPointToRay(Input::mousePosition());
    return Input::GetMouseButtonDown(0) && Physics::Raycast(ray, hit);
}

bool MenuTap::Hit(const Ref<Camera>& camera, RaycastHit& hit) {
    Ray ray;
    return Hit(camera, hit, ray);
}

bool MenuTap::Is(const RaycastHit& hit, const Ref<GameObject>& object) {
    return hit.collider && object && &hit.gameObject() == object.get();
}

GameObject& MenuTap::Element(const std::vector<Ref<GameObject>>& list, std::size_t i, const char* list_name) {
    if (i >= list.size()) throw MissingReference(std::string(list_name) + "[" + std::to_string(i) + "]");
    return *list[i];
}

void MenuTap::PlayOnce(const Component&, const AssetRef<AudioClip>&) {}

}  // namespace game
