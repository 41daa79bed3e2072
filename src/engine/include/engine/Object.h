#pragma once
// Base of everything a handle can point at (objects and components), and the process-wide slot
// table that makes handles weak: a slot index plus a generation that changes when the target dies.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ObjectId {
    std::uint32_t index = 0;       // 0 is never a live slot
    std::uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return index != 0; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // The class name used in log lines ("GameObject", "TimeController", ...).
    virtual const char* className() const = 0;

private:
    ObjectId id_;
};

// The slot table. Lookup is an index and a compare; slots are reused with a new generation.
class ObjectSlots {
public:
    static Object* Find(ObjectId id) {
        auto& slots = table();
        if (id.index >= slots.size()) return nullptr;
        const Slot& s = slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }

private:
    friend class Object;
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& table();
    static std::vector<std::uint32_t>& freeList();
    static ObjectId Acquire(Object* object);
    static void Release(ObjectId id);
};

}  // namespace engine
