/*
 * Turns member pointers into type-erased accessors. The first TypeInfoOf<T>() call fills a
 * TypeInfo by running T::reflect on a Reflection<T> builder and keeps the result for the life of
 * the process. REGISTER_COMPONENT makes that call during static initialization and hands the table
 * to ComponentRegistry. A caller then picks an entry and runs its std::function on a Component&,
 * which the closure casts to T unchecked, so the component must really be a T.
 */
#pragma once
// One reflection table per component class: its fields, the methods callable by name and the timed
// sequences startable by name. Scene files, Instantiate, delayed calls, messages and button
// bindings all go through it. A class registers once, next to its definition:
//
//   void TimeController::reflect(Reflection<TimeController>& r) {
//       r.field("timeTM", &TimeController::timeTM);
//       r.method("Dia_Success", &TimeController::Dia_Success);
//       r.sequence("levelComplete", &TimeController::levelComplete);
//   }
//   REGISTER_COMPONENT(TimeController)
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/FieldType.h"
#include "engine/Sequence.h"
#include "engine/TypeName.h"
#include "engine/Value.h"

namespace engine {

class Component;
class Behaviour;

struct FieldInfo {
    std::string name;
    const FieldType* type;
    // Points into the component itself, so the pointer dies with it; `type` says what it points
    // to.
    std::function<void*(Component&)> address;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Value&)> call;
};

struct SequenceInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // Only creates the coroutine: Sequence suspends initially, so none of its body runs until it
    // is resumed.
    std::function<Sequence(Component&, const Value&)> make;
};

// Which lifecycle callbacks a class overrides; the frame loop only visits those.
struct CallbackFlags {
    bool update = false;
    bool lateUpdate = false;
    bool fixedUpdate = false;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
    CallbackFlags callbacks;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<SequenceInfo> sequences;

    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(std::string_view n) const;
    const SequenceInfo* FindSequence(std::string_view n) const;
};

template <class T>
class Reflection {
public:
    explicit Reflection(TypeInfo& info) : info_(info) {}

    // C is deduced apart from T because &Derived::x has type M Base::* when x is inherited.
    template <class C, class M>
    Reflection& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the class or a base");
        info_.fields.push_back({std::move(name), &FieldTypeOf<M>(),
                                [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); }});
        return *this;
    }

    template <class C>
    Reflection& method(std::string name, void (C::*fn)()) {
        info_.methods.push_back({std::move(name), ArgKind::None,
                                 [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    // D drops const and reference, so a `const std::string&` parameter registers as String and
    // binds to a temporary that lasts for the call. A float parameter given the int 3 receives
    // 3.0f; given a string it receives 0.0f.
    template <class C, class A>
    Reflection& method(std::string name, void (C::*fn)(A)) {
        using D = std::remove_cvref_t<A>;
        info_.methods.push_back({std::move(name), ArgKindOf<D>(),
                                 [fn](Component& c, const Value& v) { (static_cast<T&>(c).*fn)(ValueAs<D>(v)); }});
        return *this;
    }

    template <class C>
    Reflection& sequence(std::string name, Sequence (C::*fn)()) {
        info_.sequences.push_back({std::move(name), ArgKind::None,
                                   [fn](Component& c, const Value&) { return (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    template <class C, class A>
    Reflection& sequence(std::string name, Sequence (C::*fn)(A)) {
        using D = std::remove_cvref_t<A>;
        info_.sequences.push_back({std::move(name), ArgKindOf<D>(), [fn](Component& c, const Value& v) {
                                       return (static_cast<T&>(c).*fn)(ValueAs<D>(v));
                                   }});
        return *this;
    }

private:
    TypeInfo& info_;
};

// A base's reflect taking Reflection<Base>& does not accept Reflection<T>, so a derived class must
// declare its own and list inherited fields there, or its tables stay empty.
template <class T>
concept Reflectable = requires(Reflection<T>& r) { T::reflect(r); };

template <class T>
CallbackFlags CallbackFlagsOf();  // defined in Component.h, where Behaviour is complete

template <class T>
const TypeInfo& TypeInfoOf() {
    static const TypeInfo info = [] {
        TypeInfo t;
        t.name = std::string(TypeNameOf<T>());
        // A class with no public default constructor also leaves `create` empty, so test it before
        // calling.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            t.create = [] { return std::unique_ptr<Component>(new T()); };
        t.callbacks = CallbackFlagsOf<T>();
        if constexpr (Reflectable<T>) {
            // The closures capture only member pointers, never `r` or `t`, so they stay valid once
            // `t` is returned.
            Reflection<T> r(t);
            T::reflect(r);
        }
        return t;
    }();
    return info;
}

// Component classes by name, for scene files.
class ComponentRegistry {
public:
    static void Add(const TypeInfo& info);
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();

    template <class T>
    struct Registrar {
        Registrar() { ComponentRegistry::Add(TypeInfoOf<T>()); }
    };
};

// Class is pasted into a variable name, so pass it unqualified, from a scope where it is visible.
#define REGISTER_COMPONENT(Class) \
    static const ::engine::ComponentRegistry::Registrar<Class> registered_component_##Class;

}  // namespace engine
