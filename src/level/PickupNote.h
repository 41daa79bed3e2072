#pragma once
// A short note on the tip's line when the hero picks something up: what it is and the key that
// uses it ("Rod picked up: press [L]", the key as bound). A pickup is a thing of the table
// (looked up by name at the scene's root) that showed and then went; the note stands for a few
// seconds over the level's tip (LevelTips).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "level/LevelTips.h"

namespace game {

class PickupNote : public engine::Behaviour {
public:
    engine::Ref<LevelTips> tips;
    float seconds = 2.5f;  // how long a note stands

    void Update() override;

    struct Thing {
        std::string_view name;     // the object's name in the level
        std::string_view called;   // as the note names it
        std::optional<engine::KeyCode> key;  // the key that uses it, if any
    };
    // The note for a thing taken.
    static std::string NoteFor(const Thing& thing);

    static void reflect(engine::Reflection<PickupNote>& r);

private:
    struct Sighting {
        engine::Ref<engine::GameObject> thing;
        bool seen = false;
    };
    std::vector<Sighting> seen_;  // per row of the table
};

}  // namespace game
