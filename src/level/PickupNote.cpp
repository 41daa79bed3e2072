/*
 * Writes a pickup note when a thing that was seen in the scene goes away. Each frame Update first
 * checks the things already sighted and notes those now hidden or destroyed, then scans the active
 * root objects for table rows without a sighting. As a noted row is cleared, a thing that shows
 * again can be noted again.
 */
#include "level/PickupNote.h"

#include <array>
#include <optional>
#include <string>

#include "engine/Scene.h"

namespace game {

using namespace engine;

namespace {

using Thing = PickupNote::Thing;
// Names match exactly, case included, so "Cash" and "cash" each need a row.
const std::array<Thing, 8> kThings = {{
    {"Rod", "Rod", KeyCode::L},
    {"Rod 2", "Rod", KeyCode::L},
    {"Hammer", "Hammer", KeyCode::H},
    {"Key", "Key", KeyCode::E},
    {"Key 2", "Key", KeyCode::E},
    {"Cash", "Cash", std::nullopt},
    {"cash", "Cash", std::nullopt},
    {"DP", "Climbing point", std::nullopt},
}};

}  // namespace

std::string PickupNote::NoteFor(const Thing& thing) {
    std::string note = std::string(thing.called) + " picked up";
    if (thing.key) note += ": press [" + KeyLabel(*thing.key) + "]";
    return note;
}

void PickupNote::Update() {
    if (seen_.size() != kThings.size()) seen_.assign(kThings.size(), {});
    for (std::size_t i = 0; i < kThings.size(); ++i) {
        Sighting& s = seen_[i];
        if (!s.seen || (s.thing && s.thing->activeInHierarchy())) continue;
        s = {};  // taken (hidden or destroyed)
        if (tips) tips->Note(NoteFor(kThings[i]), seconds);
    }
    // Things not seen yet are looked for in one pass over the scene's root objects.
    for (const auto& object : gameObject().scene()->objects()) {
        if (object->transform().parent() || !object->activeInHierarchy()) continue;
        // The first active root object with a row's name holds that row; another of the same name
        // is followed only after the first has gone.
        for (std::size_t i = 0; i < kThings.size(); ++i)
            if (!seen_[i].seen && object->name() == kThings[i].name) seen_[i] = {object.get(), true};
    }
}

void PickupNote::reflect(Reflection<PickupNote>& r) {
    r.field("tips", &PickupNote::tips);
    r.field("seconds", &PickupNote::seconds);
}
REGISTER_COMPONENT(PickupNote)

}  // namespace game
