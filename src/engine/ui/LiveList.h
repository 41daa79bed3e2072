#pragma once
// The switched-on components of one UI kind, in the order they were switched on, so the engine UI
// visits them each frame without scanning the scene. Components join in OnEnable and leave in
// OnDisable (which also runs before destruction and at scene unload).
#include <algorithm>
#include <vector>

#include "engine/Ref.h"

namespace engine {

template <class T>
struct LiveList {
    static std::vector<Ref<T>>& All() {
        static std::vector<Ref<T>> list;
        return list;
    }
    static void Join(T* c) { All().push_back(c); }
    static void Leave(T* c) {
        std::erase_if(All(), [c](const Ref<T>& r) { return r.get() == c || !r; });
    }
};

}  // namespace engine
