/*
 * Types one line at 0.1 s a letter; d1 is copied to mission1 first because the letters are read
 * from there, the passed string only bounding their number.
 */
#include "level/dialoge2.h"

#include "level/StoryEnd.h"

namespace game {

using namespace engine;

void dialoge2::Start() {
    mission1 = d1;
    StartMissionMessage(0.1f, d1);
}

Sequence dialoge2::levelComplete() {
    co_await Wait(kStoryEndSeconds);
    EndStory(*missionTextMesh);
}

void dialoge2::reflect(Reflection<dialoge2>& r) {
    reflectShared(r);
    r.field("d1", &dialoge2::d1);
    r.sequence("levelComplete", &dialoge2::levelComplete);
}
REGISTER_COMPONENT(dialoge2)

}  // namespace game
