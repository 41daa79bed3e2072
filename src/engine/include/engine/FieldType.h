#pragma once
// Type descriptions for the fields a component registers. Each field type falls in one of a few
// kinds; loaders, Instantiate's copy and the remapping of references work by kind, so adding a
// component never adds code to them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Ref.h"
#include "engine/TypeName.h"

namespace engine {

class Object;
class GameObject;
class Component;
class Transform;

enum class FieldKind { Bool, Int, Float, Double, String, Vec2, Vec3, Vec4, Quat, Enum, ObjectRef, List, Asset };

struct FieldType {
    FieldKind kind = FieldKind::Int;
    std::string name;  // "float", "Ref<Camera>", "vector<int>", ...
    void (*copy)(void* dst, const void* src) = nullptr;

    // Enum: the value as a whole number.
    std::int64_t (*getInt)(const void*) = nullptr;
    void (*setInt)(void*, std::int64_t) = nullptr;

    // ObjectRef: what the handle points at, and how to point it at something.
    ObjectId (*getRef)(const void*) = nullptr;
    bool (*setRef)(void*, Object*) = nullptr;                // false when the object is of the wrong type
    Object* (*pickFrom)(GameObject&) = nullptr;              // the object itself or its component of the type
    std::string targetName;                                  // "GameObject", "Transform", "Camera", ...

    // List (std::vector or std::array): its elements.
    const FieldType* element = nullptr;
    std::size_t fixedSize = 0;                               // std::array's size; 0 for a vector
    std::size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;            // vectors only
    void* (*at)(void*, std::size_t) = nullptr;

    // Asset (materials, sounds, controllers, fonts): set and read by asset name.
    std::string assetCategory;
    bool (*setAsset)(void*, const std::string& name) = nullptr;  // false when no such asset
    std::string (*getAsset)(const void*) = nullptr;
};

inline FieldType MakeFieldType(FieldKind kind, std::string name, void (*copy)(void*, const void*)) {
    FieldType t;
    t.kind = kind;
    t.name = std::move(name);
    t.copy = copy;
    return t;
}

template <class T, class Enable = void>
struct FieldTypeFor;  // specialised below and by asset types

template <class T>
const FieldType& FieldTypeOf() {
    static const FieldType type = FieldTypeFor<T>::Make();
    return type;
}

template <class T>
void CopyAssign(void* dst, const void* src) {
    *static_cast<T*>(dst) = *static_cast<const T*>(src);
}

#define ENGINE_PLAIN_FIELD(Type, Kind, Name) \
    template <>                              \
    struct FieldTypeFor<Type> {              \
        static FieldType Make() { return MakeFieldType(FieldKind::Kind, Name, &CopyAssign<Type>); } \
    };
ENGINE_PLAIN_FIELD(bool, Bool, "bool")
ENGINE_PLAIN_FIELD(int, Int, "int")
ENGINE_PLAIN_FIELD(float, Float, "float")
ENGINE_PLAIN_FIELD(double, Double, "double")
ENGINE_PLAIN_FIELD(std::string, String, "string")
ENGINE_PLAIN_FIELD(glm::vec2, Vec2, "vec2")
ENGINE_PLAIN_FIELD(glm::vec3, Vec3, "vec3")
ENGINE_PLAIN_FIELD(glm::vec4, Vec4, "vec4")
ENGINE_PLAIN_FIELD(glm::quat, Quat, "quat")
#undef ENGINE_PLAIN_FIELD

template <class E>
struct FieldTypeFor<E, std::enable_if_t<std::is_enum_v<E>>> {
    static FieldType Make() {
        FieldType t = MakeFieldType(FieldKind::Enum, std::string(TypeNameOf<E>()), &CopyAssign<E>);
        t.getInt = [](const void* p) { return static_cast<std::int64_t>(*static_cast<const E*>(p)); };
        t.setInt = [](void* p, std::int64_t v) { *static_cast<E*>(p) = static_cast<E>(v); };
        return t;
    }
};

// Picks what a reference field of type Ref<T> points at on a given object; defined with GameObject.
template <class T>
Object* PickFromObject(GameObject& object);

template <class T>
struct FieldTypeFor<Ref<T>> {
    static FieldType Make() {
        FieldType t = MakeFieldType(FieldKind::ObjectRef, "Ref<" + std::string(TypeNameOf<T>()) + ">", &CopyAssign<Ref<T>>);
        t.getRef = [](const void* p) { return static_cast<const Ref<T>*>(p)->id(); };
        t.setRef = [](void* p, Object* o) {
            T* target = o ? dynamic_cast<T*>(o) : nullptr;
            if (o && !target) return false;
            *static_cast<Ref<T>*>(p) = target;
            return true;
        };
        t.pickFrom = &PickFromObject<T>;
        t.targetName = std::string(TypeNameOf<T>());
        return t;
    }
};

template <class T>
struct FieldTypeFor<std::vector<T>> {
    static FieldType Make() {
        const FieldType& e = FieldTypeOf<T>();
        FieldType t = MakeFieldType(FieldKind::List, "vector<" + e.name + ">", &CopyAssign<std::vector<T>>);
        t.element = &e;
        t.size = [](const void* p) { return static_cast<const std::vector<T>*>(p)->size(); };
        t.resize = [](void* p, std::size_t n) { static_cast<std::vector<T>*>(p)->resize(n); };
        t.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<std::vector<T>*>(p))[i]; };
        return t;
    }
};

template <class T, std::size_t N>
struct FieldTypeFor<std::array<T, N>> {
    static FieldType Make() {
        const FieldType& e = FieldTypeOf<T>();
        FieldType t = MakeFieldType(FieldKind::List, "array<" + e.name + "," + std::to_string(N) + ">", &CopyAssign<std::array<T, N>>);
        t.element = &e;
        t.fixedSize = N;
        t.size = [](const void*) { return N; };
        t.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<std::array<T, N>*>(p))[i]; };
        return t;
    }
};

}  // namespace engine
