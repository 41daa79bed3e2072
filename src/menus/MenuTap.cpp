/*
 * Gathers the tap test, object comparison, checked list access and click sound that the menu
 * screens share; it keeps no state of its own.
 */
#include "menus/MenuTap.h"

#include <string>

#include "core/Tap.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"

namespace game {

using namespace engine;

bool MenuTap::Hit(const Ref<Camera>& camera, RaycastHit& hit, Ray& ray) {
    // The ray is stored before the tap test, so the caller gets it even when the result is false.
    ray = PointerRay(*camera);
    return Tap(camera, hit);
}

bool MenuTap::Hit(const Ref<Camera>& camera, RaycastHit& hit) { return Tap(camera, hit); }

bool MenuTap::Is(const RaycastHit& hit, const Ref<GameObject>& object) {
    // The collider and the reference are tested first, so the comparison is not reached when
    // either is empty.
    return hit.collider && object && &hit.gameObject() == object.get();
}

GameObject& MenuTap::Element(const std::vector<Ref<GameObject>>& list, std::size_t i, const char* list_name) {
    if (i >= list.size()) throw MissingReference(std::string(list_name) + "[" + std::to_string(i) + "]");
    return *list[i];
}

void MenuTap::PlayOnce(const Component& owner, const AssetRef<AudioClip>& clip) {
    owner.GetComponent<AudioSource>()->PlayOneShot(clip);
}

}  // namespace game
