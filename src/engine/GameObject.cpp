/*
 * Builds game objects and their component lists, delivers messages by method name, and changes
 * tags, activity and parents. Ownership sits in components_, whose first element is the transform,
 * while SceneLifecycle is told of each change that affects the tag index or the active state. The
 * static lookups go through the current scene, and Destroy only queues work on the running Engine.
 */
#include "engine/GameObject.h"

#include <cassert>

#include "SceneLifecycle.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace engine {

// The transform is created here directly and takes index 0. CopyTree relies on that when it copies
// components from index 1.
GameObject::GameObject(Scene* scene, std::string name) : name_(std::move(name)), scene_(scene) {
    auto transform = std::make_unique<Transform>();
    transform->typeInfo_ = &TypeInfoOf<Transform>();
    transform_ = transform.get();
    transform->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components go in reverse order of addition, the transform last.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::SetTag(std::string_view tag) {
    if (tag_ == tag) return;
    // Must come before tag_ changes, while the object still carries the tag it was indexed under.
    if (scene_) SceneLifecycle::RemoveFromTagIndex(*scene_, *this);
    tag_ = std::string(tag);
    if (scene_) SceneLifecycle::AddToTagIndex(*scene_, *this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    SceneLifecycle::RefreshActive(*this);
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    assert(type.create && "the component class is abstract or has no default constructor");
    std::unique_ptr<Component> component = type.create();
    // Set before Attach, so that code run while attaching can already use the type information.
    component->typeInfo_ = &type;
    Component& ref = *component;
    SceneLifecycle::Attach(*this, std::move(component));
    return ref;
}

void GameObject::SendMessage(std::string_view method, const Value& arg) const {
    // The size is checked on every pass, so a method may add components; those come later in the
    // list and receive the message too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components_[i].get());
        if (!b) continue;
        if (const MethodInfo* m = b->typeInfo().FindMethod(method))
            SceneLifecycle::Guarded(*b, m->name.c_str(), [&] { m->call(*b, arg); });
    }
}

// The object itself gets the message whether or not it is active, but inactive ancestors are
// skipped.
void GameObject::SendMessageUpwards(std::string_view method, const Value& arg) const {
    SendMessage(method, arg);
    for (Transform* t = transform_->parent(); t; t = t->parent())
        if (t->gameObject().activeInHierarchy()) t->gameObject().SendMessage(method, arg);
}

Scene* CurrentScene() {
    Engine* e = Engine::TryGet();
    return e ? e->scene() : nullptr;
}

Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    Scene* s = CurrentScene();
    return s ? s->Find(nameOrPath) : Ref<GameObject>{};
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    Scene* s = CurrentScene();
    return s ? s->FindWithTag(tag) : Ref<GameObject>{};
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    Scene* s = CurrentScene();
    return s ? s->FindGameObjectsWithTag(tag) : std::vector<Ref<GameObject>>{};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject& object = gameObject();
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    if (newParent && newParent->gameObject().scene() != object.scene()) return;
    // Read before the parent changes. A child at world x 5 moved under an unrotated, unscaled
    // parent at x 3 ends up at local x 2 and stays in place; without worldPositionStays a local x
    // of 5 would put it at 8.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    MarkDirty();
    // The new parent may differ in active state from the old one, which changes whether this
    // object is active in the hierarchy.
    SceneLifecycle::RefreshActive(object);
}

void Destroy(GameObject& object, double delaySeconds) { Engine::Get().QueueDestroy(object, delaySeconds); }
void Destroy(Component& component, double delaySeconds) { Engine::Get().QueueDestroy(component, delaySeconds); }

}  // namespace engine
