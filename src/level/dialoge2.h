#pragma once
// Types a single story line.
#include "level/MissionTyper.h"

namespace game {

class dialoge2 : public MissionTyper {
public:
    std::string d1;  // the line

    void Start() override;
    // Waits 9.5 s, hides the text's parent and opens the success dialog; nothing starts it.
    engine::Sequence levelComplete();

    static void reflect(engine::Reflection<dialoge2>& r);
};

}  // namespace game
