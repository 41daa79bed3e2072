/*
 * Owns the objects of one scene and answers searches over them. CreateObject numbers an object,
 * adds it to the owning list and the tag index, and links it to its parent before its active state
 * is worked out. The searches walk that list or the index and return only objects that are active
 * in the hierarchy and not queued for destruction.
 */
#include "engine/Scene.h"

#include "SceneLifecycle.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Children before parents is not needed: objects only point at each other through transforms,
    // and every object of the scene goes here.
    updaters_.clear();
    lateUpdaters_.clear();
    fixedUpdaters_.clear();
    pendingStart_.clear();
    while (!objects_.empty()) objects_.pop_back();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
    GameObject& object = *owned;
    // The tag index sorts by this number, so it must be set before AddToTagIndex.
    object.order_ = nextOrder_++;
    objects_.push_back(std::move(owned));
    SceneLifecycle::AddToTagIndex(*this, object);
    // A parent from another scene is ignored, and the object stays a root.
    if (parent && parent->gameObject().scene() == this) {
        object.transform_->parent_ = parent;
        parent->children_.push_back(object.transform_);
    }
    // Comes after the linking, because the result depends on whether the parent is active.
    SceneLifecycle::RefreshActive(object);
    return object;
}


Ref<GameObject> Scene::Find(std::string_view nameOrPath) const {
    auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (auto& o : objects_)
            if (o->activeInHierarchy_ && !o->destroyQueued_ && o->name_ == nameOrPath) return o.get();
        return {};
    }
    // A path: the first name is a root object, the rest child names below it.
    std::string_view first = nameOrPath.substr(0, slash);
    // For "A/B/C", first is "A" and rest is "B/C".
    std::string_view rest = nameOrPath.substr(slash + 1);
    // Several roots may share a name, so when the path fails below one of them the search goes on
    // to the next.
    for (auto& o : objects_) {
        if (o->transform_->parent() || o->name_ != first || !o->activeInHierarchy_) continue;
        Ref<Transform> t = o->transform_->Find(rest);
        if (t && t->gameObject().activeInHierarchy() && !t->gameObject().destroyQueued_) return &t->gameObject();
    }
    return {};
}

Ref<GameObject> Scene::FindWithTag(std::string_view tag) const {
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return {};
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_ && !o->destroyQueued_) return o;
    return {};
}

std::vector<Ref<GameObject>> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<Ref<GameObject>> out;
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return out;
    out.reserve(it->second.size());
    for (GameObject* o : it->second)
        if (o->activeInHierarchy_ && !o->destroyQueued_) out.emplace_back(o);
    return out;
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform_->parent()) out.push_back(o.get());
    return out;
}

}  // namespace engine
