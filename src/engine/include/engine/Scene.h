#pragma once
// A loaded scene: it owns its objects, keeps them in scene order, indexes them by tag and keeps the
// lists the frame loop walks. Scenes are built by a builder (code or a scene file) and then
// started; from then on objects created in it get their callbacks at once.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Behaviour;
class Scene;

// The scene being played, or nullptr before the first load.
Scene* CurrentScene();

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // A new empty object, under `parent` or at the root. Before the scene starts it only joins the
    // tree; in a started scene it is awake at once.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    // Active objects only.
    Ref<GameObject> Find(std::string_view nameOrPath) const;
    Ref<GameObject> FindWithTag(std::string_view tag) const;
    std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    Ref<T> FindObjectOfType() const {
        for (auto& object : objects_)
            if (object->activeInHierarchy_ && !object->destroyQueued_)
                if (auto found = object->template GetComponent<T>()) return found;
        return {};
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (auto& object : objects_)
            if (object->activeInHierarchy_ && !object->destroyQueued_)
                for (T* c : object->template GetComponents<T>()) out.push_back(c);
        return out;
    }

    // Every object, active or not, in scene order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> rootObjects() const;
    bool started() const { return started_; }

private:
    friend class Engine;
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend struct SceneLifecycle;

    std::string name_;
    int buildIndex_;
    bool started_ = false;
    std::uint64_t nextOrder_ = 1;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<std::string, std::vector<GameObject*>> byTag_;  // each list in scene order

    // What the frame loop walks; entries of destroyed components become null until compacted.
    std::vector<Behaviour*> updaters_, lateUpdaters_, fixedUpdaters_;
    std::vector<Behaviour*> pendingStart_;
    bool needsCompaction_ = false;
};

template <class T>
Ref<T> GameObject::FindObjectOfType() {
    Scene* s = CurrentScene();
    return s ? s->FindObjectOfType<T>() : Ref<T>{};
}

}  // namespace engine
