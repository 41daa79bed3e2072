#include "support/Spy.h"

namespace testkit {

using namespace engine;

// The reflection table is the class's one record of what can be called by name, so the spy wraps
// its entries; the originals are kept and put back.
Spy::Spy(Behaviour& target)
    : type_(const_cast<TypeInfo&>(target.typeInfo())), methods_(type_.methods), sequences_(type_.sequences) {
    const Component* watched = &target;
    for (MethodInfo& m : type_.methods)
        m.call = [this, watched, name = m.name, call = m.call](Component& c, const Value& arg) {
            if (&c == watched) ++calls_[name];
            call(c, arg);
        };
    for (SequenceInfo& s : type_.sequences)
        s.make = [this, watched, name = s.name, make = s.make](Component& c, const Value& arg) {
            if (&c == watched) ++starts_[name];
            return make(c, arg);
        };
}

Spy::~Spy() {
    type_.methods = methods_;
    type_.sequences = sequences_;
}

int Spy::Count(const std::map<std::string, int, std::less<>>& counts, std::string_view name) {
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}

}  // namespace testkit
