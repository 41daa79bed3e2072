// Instantiate: copies an object tree into the current scene with its components' registered field
// values, then points references that lead inside the original tree at the matching copies.
#include <cassert>
#include <unordered_map>

#include "SceneLifecycle.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// A reference to something outside the copied tree is not in the map and keeps its target. Lists
// are followed only when they hold references or further lists, so lists of plain values cost
// nothing.
void RemapValue(const FieldType& type, void* value, const CopyMap& copies) {
    switch (type.kind) {
        case FieldKind::ObjectRef: {
            auto it = copies.find(type.getRef(value));
            if (it != copies.end()) type.setRef(value, it->second);
            break;
        }
        case FieldKind::List:
            if (type.element->kind == FieldKind::ObjectRef || type.element->kind == FieldKind::List)
                for (std::size_t i = 0, n = type.size(value); i < n; ++i) RemapValue(*type.element, type.at(value, i), copies);
            break;
        default: break;
    }
}

}  // namespace

// Runs after the whole tree has been copied, because a component may refer to an object that is
// copied later than itself.
void SceneLifecycle::RemapReferences(const std::vector<Component*>& made, const CopyMap& copies) {
    for (Component* c : made)
        for (const FieldInfo& f : c->typeInfo().fields) RemapValue(*f.type, f.address(*c), copies);
}

// Builds the copy of `original` (not yet awake) and records every object and component copied.
GameObject& SceneLifecycle::CopyTree(Scene& scene, const GameObject& original, Transform* parent, CopyMap& copies,
                                     std::vector<Component*>& made) {
    GameObject& copy = scene.CreateObject(original.name(), parent);
    copy.SetTag(original.tag());
    copy.SetLayer(original.layer());
    copy.SetActive(original.activeSelf());
    copies[original.id()] = &copy;
    const Transform& from = original.transform();
    Transform& to = copy.transform();
    // Local values are copied, so the copy sits relative to its new parent as the original does to
    // its own.
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    copies[from.id()] = &to;

    // Starts at 1 because index 0 is the transform, which CreateObject has already made and which
    // was copied above.
    for (std::size_t i = 1; i < original.components().size(); ++i) {
        const Component& c = *original.components()[i];
        const TypeInfo& type = c.typeInfo();
        // A component that cannot be created is left out of the copy and of the map, so references
        // to it still lead to the original.
        if (!type.create) continue;
        std::unique_ptr<Component> component = type.create();
        component->typeInfo_ = &type;
        for (const FieldInfo& f : type.fields) f.type->copy(f.address(*component), f.address(const_cast<Component&>(c)));
        // Set before Attach, so that a disabled behaviour is attached as disabled.
        if (auto* b = dynamic_cast<Behaviour*>(component.get())) b->enabled_ = static_cast<const Behaviour&>(c).enabled();
        // The raw pointers are recorded before Attach takes ownership.
        copies[c.id()] = component.get();
        made.push_back(component.get());
        Attach(copy, std::move(component));
    }
    for (Transform* child : from.children()) CopyTree(scene, child->gameObject(), &to, copies, made);
    return copy;
}

Ref<GameObject> SceneLifecycle::Instantiate(const GameObject& original, Transform* parent, const glm::vec3* position,
                                            const glm::quat* rotation) {
    Scene* scene = CurrentScene();
    if (!scene) return {};
    // The copy is built asleep and woken whole, so that Awake sees remapped references.
    bool wasStarted = scene->started_;
    // Clearing the flag keeps the new objects from waking one by one while their fields still
    // point into the original tree.
    scene->started_ = false;
    CopyMap copies;
    std::vector<Component*> made;
    GameObject& root = CopyTree(*scene, original, parent, copies, made);
    RemapReferences(made, copies);
    // Set in world space after parenting and before waking, so Awake already sees the final
    // placement.
    if (position) root.transform().SetPosition(*position);
    if (rotation) root.transform().SetRotation(*rotation);
    scene->started_ = wasStarted;
    // If the scene had not started, as while it is being built, the copy is left asleep here.
    if (wasStarted) WakeTree(root);
    return &root;
}

Ref<GameObject> Instantiate(const GameObject& original) { return SceneLifecycle::Instantiate(original, nullptr, nullptr, nullptr); }

// Position and rotation are world values here, and the copy has no parent.
Ref<GameObject> Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation) {
    return SceneLifecycle::Instantiate(original, nullptr, &position, &rotation);
}

Ref<GameObject> Instantiate(const GameObject& original, Transform* parent) {
    return SceneLifecycle::Instantiate(original, parent, nullptr, nullptr);
}

}  // namespace engine
