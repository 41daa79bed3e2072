#pragma once
// The engine's side of the object lifecycle: calling callbacks inside the missing-reference
// boundary, bringing trees into and out of the frame, and carrying out destruction.
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

struct ObjectIdHash {
    std::size_t operator()(ObjectId id) const { return (std::size_t(id.index) << 32) ^ id.generation; }
};
using CopyMap = std::unordered_map<ObjectId, Object*, ObjectIdHash>;

struct SceneLifecycle {
    // Runs one callback; a MissingReference (or other exception) ends it with one log line.
    template <class F>
    static void Guarded(Behaviour& b, const char* callback, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogFailure(b, callback, e.what());
        }
    }
    static void LogFailure(const Component& c, const char* callback, const char* what);

    // A component joins its object: listed for the frame loop, and awake at once when the object
    // is active in a started scene.
    static void Attach(GameObject& object, std::unique_ptr<Component> component);

    // Recomputes active-in-hierarchy under `object` after a change of its own flag or parent, and
    // runs OnDisable (stopping sequences) / Awake and OnEnable on what changed.
    static void RefreshActive(GameObject& object);

    // Brings every object of a freshly built scene into the frame: Awake everywhere, then OnEnable.
    static void StartScene(Scene& scene);

    // The component is now enabled / disabled on an active object.
    static void Enable(Behaviour& b);
    static void Disable(Behaviour& b);

    // Step 9: OnDisable and OnDestroy on the trees and components, then frees them.
    static void DestroyNow(Scene& scene, const std::vector<ObjectId>& targets);
    // Scene unload: every object goes.
    static void DestroyAll(Scene& scene);

    static void Awaken(Behaviour& b);
    static void MarkAwaitingStart(Scene& scene, Behaviour& b);
    static void SetActiveInHierarchy(GameObject& object, bool active);
    // Awake on every active object of a tree that just joined a started scene, then OnEnable.
    static void WakeTree(GameObject& root);

    static Ref<GameObject> Instantiate(const GameObject& original, Transform* parent, const glm::vec3* position,
                                       const glm::quat* rotation);
    static GameObject& CopyTree(Scene& scene, const GameObject& original, Transform* parent, CopyMap& copies,
                                std::vector<Component*>& made);
    // Points the references of copied components that lead into the original tree at the copies.
    static void RemapReferences(const std::vector<Component*>& made, const CopyMap& copies);

    static void AddToTagIndex(Scene& scene, GameObject& object);
    static void RemoveFromTagIndex(Scene& scene, GameObject& object);
};

}  // namespace engine
