#pragma once
// Times the level's camera intro, then switches the camera to its second view and shows the
// mission dialog.
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace game {

class LevelStart : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Md;       // the mission dialog
    engine::Ref<engine::GameObject> fake;     // shown during the intro
    engine::Ref<engine::GameObject> skipbtn;  // the intro's skip button
    float levelStartTime = 0;                 // seconds from the scene's start to the mission dialog
    engine::Ref<engine::AudioSource> audio;
    bool check = false;

    void Start() override;
    engine::Sequence ShowMission();

    static void reflect(engine::Reflection<LevelStart>& r);
};

}  // namespace game
