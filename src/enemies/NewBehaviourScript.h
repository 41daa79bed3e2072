#pragma once
// A plain list of texts (not a component), for the keyboard test aid NewBehaviourScript1.
#include <string>
#include <vector>

namespace game {

class NewBehaviourScript {
public:
    std::vector<std::string> arrayList;

    explicit NewBehaviourScript(std::string first) : arrayList{std::move(first)} {}
    // Appends "entry0" ... "entry4".
    void AddInlist();
};

}  // namespace game
