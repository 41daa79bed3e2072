#pragma once
// What the menu screens do with the pointer and their click sounds.
#include <cstddef>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

class MenuTap {
public:
    // The primary button went down this frame and a ray of unlimited length from `camera` through
    // the pointer hits a collider; the ray is kept in `ray`. An empty camera is a missing reference.
    static bool Hit(const engine::Ref<engine::Camera>& camera, engine::RaycastHit& hit, engine::Ray& ray);
    static bool Hit(const engine::Ref<engine::Camera>& camera, engine::RaycastHit& hit);
    // Whether the hit object is `object` (false when either is gone).
    static bool Is(const engine::RaycastHit& hit, const engine::Ref<engine::GameObject>& object);
    // Entry i of a scene-set list; a missing entry is a missing reference naming `list`.
    static engine::GameObject& Element(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t i,
                                       const char* list_name);
    // Plays `clip` once on the audio source of `owner`'s object.
    static void PlayOnce(const engine::Component& owner, const engine::AssetRef<engine::AudioClip>& clip);
};

}  // namespace game
