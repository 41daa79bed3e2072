#pragma once
// A keyboard test aid: keeps a NewBehaviourScript and writes its first entry to the debug log on
// the Return key.
#include <string>
#include <vector>

#include "enemies/NewBehaviourScript.h"
#include "engine/Engine.h"

namespace game {

class NewBehaviourScript1 : public engine::Behaviour {
public:
    NewBehaviourScript newBeh{""};
    int m = 0;

    void Start() override;
    void Update() override;
    // Writes the first `m` entries of `list` to the debug log (as many as it has).
    void GetList(const std::vector<std::string>& list) const;

    static void reflect(engine::Reflection<NewBehaviourScript1>& r);
};

}  // namespace game
