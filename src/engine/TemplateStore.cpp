/*
 * Keeps detached object trees alive and looks them up by the name of their root. Children are
 * owned here too but have no name entry, so Find reaches them only through their root.
 */
#include "engine/TemplateStore.h"

namespace engine {

TemplateStore::TemplateStore() = default;
TemplateStore::~TemplateStore() { Clear(); }

GameObject& TemplateStore::Create(std::string name) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(nullptr, name));
    GameObject& root = *owned;
    objects_.push_back(std::move(owned));
    // Reusing a name rebinds it to the newest root; the older one stays owned until Clear.
    roots_[std::move(name)] = &root;
    return root;
}

GameObject& TemplateStore::CreateChild(GameObject& parent, std::string name) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(nullptr, std::move(name)));
    GameObject& child = *owned;
    objects_.push_back(std::move(owned));
    child.transform_->parent_ = &parent.transform();
    parent.transform().children_.push_back(child.transform_);
    return child;
}

Ref<GameObject> TemplateStore::Find(std::string_view name) const {
    auto it = roots_.find(name);
    return it == roots_.end() ? Ref<GameObject>{} : Ref<GameObject>(it->second);
}

void TemplateStore::Clear() {
    // Names go first, so none points at a destroyed object.
    roots_.clear();
    while (!objects_.empty()) objects_.pop_back();
}

}  // namespace engine
