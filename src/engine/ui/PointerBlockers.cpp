/*
 * Keeps one shared list of pointer blockers, one entry per owner address, and tells whether an
 * object lies under a blocker's root.
 */
#include "engine/ui/PointerBlockers.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

std::vector<PointerBlockers::Entry>& PointerBlockers::List() {
    static std::vector<Entry> list;
    return list;
}

void PointerBlockers::Add(const void* owner, Ref<GameObject> root) {
    // Adding an owner again replaces its root, so one Remove is enough however often it was added.
    for (Entry& e : List())
        if (e.owner == owner) {
            e.root = root;
            return;
        }
    List().push_back({owner, root});
}

void PointerBlockers::Remove(const void* owner) {
    std::erase_if(List(), [owner](const Entry& e) { return e.owner == owner; });
}

void PointerBlockers::Clear() { List().clear(); }

bool PointerBlockers::Inside(const GameObject& object) {
    // An entry with a null root matches no object here.
    for (const Entry& e : List())
        if (const GameObject* root = e.root.get(); root && (root == &object || object.transform().IsChildOf(root->transform())))
            return true;
    return false;
}

}  // namespace engine
