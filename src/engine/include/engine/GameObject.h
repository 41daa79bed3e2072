#pragma once
// An object of a scene (or of a template): name, tag, layer, active flag, its transform and its
// components. Scene-wide look-ups find active objects only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;
    const char* className() const override { return "GameObject"; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    // The scene this object lives in; nullptr for a template.
    Scene* scene() const { return scene_; }
    bool isTemplate() const { return scene_ == nullptr; }

    // Components in order, the transform first.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeInfoOf<T>()));
    }
    // Adds a component of a registered class; on an active object in a running scene it gets
    // Awake and OnEnable at once.
    Component& AddComponent(const TypeInfo& type);

    template <class T>
    Ref<T> GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return {};
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first from this object; inactive children only when asked.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return {};
        if (auto own = GetComponent<T>()) return own;
        for (Transform* child : transform_->children())
            if (auto found = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return found;
        return {};
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (auto found = t->gameObject().template GetComponent<T>()) return found;
        return {};
    }

    // Calls a registered method on every component of this object that has it.
    void SendMessage(std::string_view method, const Value& arg = {}) const;
    // ... of this object and of each active ancestor.
    void SendMessageUpwards(std::string_view method, const Value& arg = {}) const;

    // Look-ups in the current scene (active objects only). Find takes a name or a path
    // ("controllers/pause", from a root object down).
    static Ref<GameObject> Find(std::string_view nameOrPath);
    static Ref<GameObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static Ref<T> FindObjectOfType();

private:
    friend class Scene;
    friend class Transform;
    friend struct SceneLifecycle;
    friend class TemplateStore;
    friend class Engine;
    GameObject(Scene* scene, std::string name);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set when the object joins a running scene
    bool destroyQueued_ = false;
    Scene* scene_;
    std::uint64_t order_ = 0;  // scene order: creation order, depth first for loaded trees
    Transform* transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class C>
Ref<C> Component::GetComponent() const {
    return gameObject_->GetComponent<C>();
}
template <class C>
Ref<C> Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<C>(includeInactive);
}
template <class C>
Ref<C> Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<C>();
}
inline Transform& Component::transform() const { return gameObject_->transform(); }
inline bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

template <class T>
Object* PickFromObject(GameObject& object) {
    if constexpr (std::is_same_v<T, GameObject>) return &object;
    else return object.GetComponent<T>().get();
}

// Copies an object tree (a template or a scene object) into the current scene, with its components
// and field values; references inside the tree point into the copy. The copy is awake on return.
Ref<GameObject> Instantiate(const GameObject& original);
Ref<GameObject> Instantiate(const GameObject& original, glm::vec3 position, glm::quat rotation);
Ref<GameObject> Instantiate(const GameObject& original, Transform* parent);

// Removes an object (with its children) or a component at the end of this frame, or once
// `delaySeconds` of scaled time have passed.
void Destroy(GameObject& object, double delaySeconds = 0.0);
void Destroy(Component& component, double delaySeconds = 0.0);
inline void Destroy(const Ref<GameObject>& object, double delaySeconds = 0.0) { Destroy(*object, delaySeconds); }

}  // namespace engine
