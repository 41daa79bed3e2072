/*
 * Takes behaviours through Awake, OnEnable, OnDisable and OnDestroy. A change of activity is first
 * written to the whole tree as flags, and the callbacks run afterwards, so they see settled state;
 * flags on each behaviour keep a callback from running twice for one change. Enable also puts a
 * behaviour on the scene's pendingStart_ list. Destruction runs callbacks while the objects are
 * whole, then clears the raw pointers in the scene's lists before the owners are freed.
 */
#include "SceneLifecycle.h"

#include <algorithm>
#include <unordered_set>

#include "SequenceScheduler.h"
#include "engine/Debug.h"
#include "engine/Engine.h"

namespace engine {

namespace {

// Visits the behaviours of an object by index: callbacks may add components to it.
template <class F>
void ForEachBehaviour(GameObject& object, F&& f) {
    for (std::size_t i = 0; i < object.components().size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(object.components()[i].get())) f(*b);
}

void CollectActivityChanges(GameObject& object, bool parentActive, std::vector<GameObject*>& on,
                            std::vector<GameObject*>& off) {
    // An object is active only when its own flag and those of all its ancestors are set. If a
    // parent goes off, a child that was active lands in `off` although its own activeSelf is still
    // true.
    bool active = parentActive && object.activeSelf() && !object.isTemplate();
    if (active != object.activeInHierarchy()) (active ? on : off).push_back(&object);
    SceneLifecycle::SetActiveInHierarchy(object, active);
    for (Transform* child : object.transform().children()) CollectActivityChanges(child->gameObject(), active, on, off);
}

void CollectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) CollectTree(child->gameObject(), out);
}

}  // namespace

void SceneLifecycle::MarkAwaitingStart(Scene& scene, Behaviour& b) {
    // Without awaitingStart_, a behaviour switched off and on again before its Start would be
    // listed twice.
    if (b.started_ || b.awaitingStart_) return;
    b.awaitingStart_ = true;
    scene.pendingStart_.push_back(&b);
}

void SceneLifecycle::SetActiveInHierarchy(GameObject& object, bool active) { object.activeInHierarchy_ = active; }

void SceneLifecycle::LogFailure(const Component& c, const char* callback, const char* what) {
    Debug::LogError(std::string("MissingReference in ") + c.className() + "." + callback + " on \"" +
                    c.gameObject().name() + "\": " + what);
}

void SceneLifecycle::Awaken(Behaviour& b) {
    if (b.awoken_) return;
    // Set before the call, so an Awake that leads back here does not run again, and one that
    // throws is not retried.
    b.awoken_ = true;
    Guarded(b, "Awake", [&] { b.Awake(); });
}

void SceneLifecycle::Enable(Behaviour& b) {
    GameObject& object = b.gameObject();
    Scene* scene = object.scene();
    if (!scene || !scene->started_ || !object.activeInHierarchy_ || !b.enabled_ || b.dying_) return;
    Awaken(b);
    // Awake may have disabled the behaviour, deactivated its object or enabled it through a nested
    // call, so the conditions are tested again.
    if (!b.enabled_ || !object.activeInHierarchy_ || b.onEnableCalled_) return;
    b.onEnableCalled_ = true;
    Guarded(b, "OnEnable", [&] { b.OnEnable(); });
    MarkAwaitingStart(*scene, b);
}

void SceneLifecycle::Disable(Behaviour& b) {
    // Pairs OnDisable with OnEnable: a behaviour that never got the one does not get the other.
    if (!b.onEnableCalled_) return;
    b.onEnableCalled_ = false;
    Guarded(b, "OnDisable", [&] { b.OnDisable(); });
}

void SceneLifecycle::Attach(GameObject& object, std::unique_ptr<Component> component) {
    // Stays valid after the move below, since only the owning pointer moves and not the component.
    Component& c = *component;
    c.gameObject_ = &object;
    object.components_.push_back(std::move(component));
    auto* b = dynamic_cast<Behaviour*>(&c);
    Scene* scene = object.scene();
    if (!b || !scene) return;
    const CallbackFlags& flags = c.typeInfo().callbacks;
    // Listed even if the object is inactive now, because activating it later does not add it to
    // these lists.
    if (flags.update) scene->updaters_.push_back(b);
    if (flags.lateUpdate) scene->lateUpdaters_.push_back(b);
    if (flags.fixedUpdate) scene->fixedUpdaters_.push_back(b);
    if (scene->started_ && object.activeInHierarchy_) {
        // Called apart from Enable, which returns early for a disabled behaviour: a component
        // attached disabled to an active object still gets its Awake.
        Awaken(*b);
        Enable(*b);
    }
}

void SceneLifecycle::RefreshActive(GameObject& object) {
    Transform* parent = object.transform().parent();
    bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    std::vector<GameObject*> on, off;
    CollectActivityChanges(object, parentActive, on, off);
    Scene* scene = object.scene();
    // Before the scene has started only the flags change; StartScene runs the callbacks later.
    if (!scene || !scene->started_) return;
    Engine& engine = Engine::Get();
    for (GameObject* o : off)
        ForEachBehaviour(*o, [&](Behaviour& b) {
            Disable(b);
            engine.scheduler().StopAll(b);
        });
    // Awake runs on the whole group before the first OnEnable. The flag is read again for each
    // object, as an earlier callback may have switched it off.
    for (GameObject* o : on)
        if (o->activeInHierarchy_) ForEachBehaviour(*o, [&](Behaviour& b) { Awaken(b); });
    for (GameObject* o : on)
        if (o->activeInHierarchy_) ForEachBehaviour(*o, [&](Behaviour& b) { Enable(b); });
}

void SceneLifecycle::StartScene(Scene& scene) {
    for (auto& object : scene.objects_)
        if (!object->transform().parent()) {
            // Filled but not used: here only the flags matter, and the loops below visit every
            // active object.
            std::vector<GameObject*> on, off;
            CollectActivityChanges(*object, true, on, off);
        }
    // Must follow the flags and precede the callbacks, since Enable does nothing while it is
    // false.
    scene.started_ = true;
    // Objects created by these callbacks are awake already; the flags keep them from a second call.
    for (std::size_t i = 0; i < scene.objects_.size(); ++i) {
        // Callbacks may append to objects_ and move its storage, but the reference is to the
        // object itself, which stays where it is.
        GameObject& o = *scene.objects_[i];
        if (o.activeInHierarchy_) ForEachBehaviour(o, [&](Behaviour& b) { Awaken(b); });
    }
    for (std::size_t i = 0; i < scene.objects_.size(); ++i) {
        GameObject& o = *scene.objects_[i];
        if (o.activeInHierarchy_) ForEachBehaviour(o, [&](Behaviour& b) { Enable(b); });
    }
}

void SceneLifecycle::WakeTree(GameObject& root) {
    std::vector<GameObject*> tree;
    // Collected before any callback runs, so changes callbacks make to the children lists cannot
    // disturb the walk.
    CollectTree(root, tree);
    for (GameObject* o : tree)
        if (o->activeInHierarchy_) ForEachBehaviour(*o, [&](Behaviour& b) { Awaken(b); });
    for (GameObject* o : tree)
        if (o->activeInHierarchy_) ForEachBehaviour(*o, [&](Behaviour& b) { Enable(b); });
}

void SceneLifecycle::AddToTagIndex(Scene& scene, GameObject& object) {
    auto& list = scene.byTag_[object.tag_];
    // Keeps the list in creation order, so tag searches meet the oldest object first even after a
    // late insertion: with orders 2 and 7 present, 5 goes between them.
    auto at = std::upper_bound(list.begin(), list.end(), object.order_,
                               [](std::uint64_t order, const GameObject* o) { return order < o->order_; });
    list.insert(at, &object);
}

void SceneLifecycle::RemoveFromTagIndex(Scene& scene, GameObject& object) {
    // Looks under the current tag, so a tag change must call this before it overwrites tag_.
    auto it = scene.byTag_.find(object.tag_);
    if (it == scene.byTag_.end()) return;
    std::erase(it->second, &object);
}

void SceneLifecycle::DestroyNow(Scene& scene, const std::vector<ObjectId>& targets) {
    Engine& engine = Engine::Get();
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    for (ObjectId id : targets) {
        // An id that no longer resolves gives null, fails both casts and is skipped.
        Object* target = ObjectSlots::Find(id);
        if (auto* o = dynamic_cast<GameObject*>(target)) {
            if (o->scene() == &scene && !o->transform().dying_) CollectTree(*o, objects);
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            if (c->gameObject().scene() == &scene && !c->dying_) components.push_back(c);
        }
    }
    for (GameObject* o : objects) o->transform().dying_ = true;  // marks the object as going
    std::unordered_set<Component*> seen;
    // Drops repeated components and those whose object is going as a whole, which would otherwise
    // be retired twice.
    std::erase_if(components, [&](Component* c) { return c->gameObject().transform().dying_ || !seen.insert(c).second; });

    // Callbacks first, while every object is still whole.
    auto retire = [&](Behaviour& b) {
        // OnDestroy is skipped for a behaviour that never woke. StopAll comes last so that it also
        // ends sequences started by the two callbacks.
        Disable(b);
        if (b.awoken_) Guarded(b, "OnDestroy", [&] { b.OnDestroy(); });
        engine.scheduler().StopAll(b);
    };
    for (GameObject* o : objects) ForEachBehaviour(*o, retire);
    for (Component* c : components)
        if (auto* b = dynamic_cast<Behaviour*>(c)) retire(*b);

    // Then out of every list, and freed.
    for (GameObject* o : objects) {
        for (auto& c : o->components_) c->dying_ = true;
        RemoveFromTagIndex(scene, *o);
        Transform* parent = o->transform().parent_;
        // Only a surviving parent has to forget the child; a dying one takes its list with it.
        if (parent && !parent->dying_) std::erase(parent->children_, &o->transform());
    }
    for (Component* c : components) c->dying_ = true;
    // Reads dying_ through the raw pointers, so the lists must be purged before the components are
    // freed below.
    auto dying = [](Behaviour* b) { return b && b->dying_; };
    std::erase_if(scene.updaters_, dying);
    std::erase_if(scene.lateUpdaters_, dying);
    std::erase_if(scene.fixedUpdaters_, dying);
    std::erase_if(scene.pendingStart_, dying);
    for (Component* c : components)
        std::erase_if(c->gameObject().components_, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
    std::erase_if(scene.objects_, [](const std::unique_ptr<GameObject>& o) { return o->transform().dying_; });
}

void SceneLifecycle::DestroyAll(Scene& scene) {
    std::vector<ObjectId> roots;
    // Roots are enough, as DestroyNow collects everything beneath them.
    for (auto& o : scene.objects_)
        if (!o->transform().parent()) roots.push_back(o->id());
    DestroyNow(scene, roots);
}

}  // namespace engine
