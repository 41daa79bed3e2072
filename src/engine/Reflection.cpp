/*
 * Finds type descriptions by name: one process-wide map leads from a type's name to its TypeInfo,
 * whose field, method and sequence lists are then searched from front to back. Either lookup gives
 * null when nothing matches.
 */
#include "engine/Reflection.h"

#include <map>

namespace engine {

namespace {
template <class Info>
const Info* FindByName(const std::vector<Info>& list, std::string_view name) {
    for (auto& i : list)
        if (i.name == name) return &i;
    return nullptr;
}

// Built on first use, so static initialisers in other source files can register types in any
// order.
std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> registry;
    return registry;
}
}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view n) const { return FindByName(fields, n); }
const MethodInfo* TypeInfo::FindMethod(std::string_view n) const { return FindByName(methods, n); }
const SequenceInfo* TypeInfo::FindSequence(std::string_view n) const { return FindByName(sequences, n); }

// Keeps only the address, so info must outlive its entry; a later type of the same name replaces
// the earlier one.
void ComponentRegistry::Add(const TypeInfo& info) { Registry()[info.name] = &info; }

const TypeInfo* ComponentRegistry::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> ComponentRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : Registry()) out.push_back(info);
    return out;
}

}  // namespace engine
