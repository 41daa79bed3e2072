#pragma once
// Types the current story level's mission into the mission dialog.
#include "level/MissionTyper.h"

namespace game {

class Missions : public MissionTyper {
public:
    void Start() override;
    static void reflect(engine::Reflection<Missions>& r) { reflectShared(r); }
};

}  // namespace game
