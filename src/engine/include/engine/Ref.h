#pragma once
// Ref<T>: a weak, checked handle to an object or component. It compares equal to nullptr once its
// target is destroyed; using it then throws MissingReference. Keep Refs (never raw pointers) in
// anything that outlives the current call, above all across a wait in a timed sequence.
#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/MissingReference.h"
#include "engine/Object.h"
#include "engine/TypeName.h"

namespace engine {

[[noreturn]] void ThrowMissingReference(const char* typeName);

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? target->id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : id_(other.id()) {}

    // The target, or nullptr when it is gone.
    T* get() const { return static_cast<T*>(ObjectSlots::Find(id_)); }
    // The target; throws MissingReference when it is gone.
    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }

    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const { return get() == other.get(); }

    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

private:
    T* checked() const {
        T* target = get();
        if (!target) ThrowMissingReference(TypeName());
        return target;
    }
    static const char* TypeName() {
        static const std::string name(TypeNameOf<T>());
        return name.c_str();
    }

    ObjectId id_;
};

}  // namespace engine
