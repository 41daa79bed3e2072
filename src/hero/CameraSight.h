#pragma once
// What may stand between a level camera and the hero: not a figure (anything walking on its own,
// which moves out of the way) and not a part of the hero himself.
#include "engine/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"

namespace game::camera_sight {

inline bool IsFigure(const engine::GameObject& object) {
    return object.GetComponentInParent<engine::CharacterController>() || object.GetComponentInParent<engine::NavMeshAgent>();
}

inline bool IsPartOf(const engine::GameObject& object, const engine::Transform& root) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (t == &root) return true;
    return false;
}

inline bool StandsInTheWay(const engine::GameObject& object, const engine::Transform& hero) {
    return !IsFigure(object) && !IsPartOf(object, hero);
}

}  // namespace game::camera_sight
