#pragma once
// What the menu screens do with the pointer, their scene-set lists and their click sounds.
#include <cstddef>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

class MenuTap {
public:
    // A tap through `camera` that hits a collider (core/Tap.h); the pointer's ray is kept in `ray`.
    // An empty camera is a missing reference.
    static bool Hit(const engine::Ref<engine::Camera>& camera, engine::RaycastHit& hit, engine::Ray& ray);
    static bool Hit(const engine::Ref<engine::Camera>& camera, engine::RaycastHit& hit);
    // Whether the hit object is `object` (false when either is gone).
    static bool Is(const engine::RaycastHit& hit, const engine::Ref<engine::GameObject>& object);
    // Entry i of a scene-set list; a missing entry is a missing reference naming `list`.
    static engine::GameObject& Element(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t i,
                                       const char* list_name);
    // Plays `clip` once on the audio source of `owner`'s object (a missing source is a missing
    // reference).
    static void PlayOnce(const engine::Component& owner, const engine::AssetRef<engine::AudioClip>& clip);
};

}  // namespace game
