/*
 * Start() launches a sequence that waits out the intro, then hides the intro's objects and brings
 * up the mission.
 */
#include "level/LevelStart.h"

#include "hero/SmoothFollow.h"

namespace game {

using namespace engine;

void LevelStart::Start() {
    audio = GetComponent<AudioSource>();
    check = false;
    StartSequence("ShowMission");
}

Sequence LevelStart::ShowMission() {
    co_await Wait(levelStartTime);
    skipbtn->SetActive(false);
    fake->SetActive(false);
    // A static flag: it belongs to no single SmoothFollow instance.
    SmoothFollow::changecam1 = false;  // the level camera takes its second view
    Md->SetActive(true);
}

void LevelStart::reflect(Reflection<LevelStart>& r) {
    r.field("Md", &LevelStart::Md);
    r.field("fake", &LevelStart::fake);
    r.field("skipbtn", &LevelStart::skipbtn);
    r.field("levelStartTime", &LevelStart::levelStartTime);
    r.field("audio", &LevelStart::audio);
    r.field("check", &LevelStart::check);
    // Start() launches the sequence by this string, so both spellings must match.
    r.sequence("ShowMission", &LevelStart::ShowMission);
}
REGISTER_COMPONENT(LevelStart)

}  // namespace game
