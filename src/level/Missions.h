#pragma once
// Types the current story level's mission into the mission dialog, one letter per
// `letterInterval` seconds (the level's choice, quick enough to read in full before "play"); a tap
// or Space while it types shows the rest at once.
#include "level/MissionTyper.h"

namespace game {

class Missions : public MissionTyper {
public:
    float letterInterval = 0.03f;

    void Start() override;
    void Update() override;
    // Shows the rest of the mission now and ends the typing.
    void CompleteTyping();

    static void reflect(engine::Reflection<Missions>& r) {
        reflectShared(r);
        r.field("letterInterval", &Missions::letterInterval);
    }
};

}  // namespace game
