/*
 * Gives each Object an id made of a slot index and a generation, taken in its constructor and
 * released in its destructor.
 */
#include "engine/Object.h"

#include <cassert>

#include "engine/Ref.h"

namespace engine {

std::vector<ObjectSlots::Slot>& ObjectSlots::table() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty: a zero id is always "none"
    return slots;
}

std::vector<std::uint32_t>& ObjectSlots::freeList() {
    static std::vector<std::uint32_t> list;
    return list;
}

ObjectId ObjectSlots::Acquire(Object* object) {
    auto& slots = table();
    auto& free = freeList();
    std::uint32_t index;
    if (!free.empty()) {
        // Freed slots are reused before the table grows, the most recently freed first.
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectSlots::Release(ObjectId id) {
    auto& slot = table()[id.index];
    assert(slot.generation == id.generation);
    slot.object = nullptr;
    // Makes old ids stale: after id 5 with generation 3 is released, the slot's next user gets 5
    // with generation 4.
    ++slot.generation;
    freeList().push_back(id.index);
}

Object::Object() : id_(ObjectSlots::Acquire(this)) {}
Object::~Object() { ObjectSlots::Release(id_); }

void ThrowMissingReference(const char* typeName) {
    throw MissingReference(std::string("missing reference to a ") + typeName);
}

}  // namespace engine
