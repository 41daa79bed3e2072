/*
 * Plays the six lines as a chain of sequences. Start types the first line and queues NextLine(2);
 * each NextLine waits out the line before, blanks the text, types its own line and queues its
 * successor, and the sixth queues levelComplete. The position l, mission1 and the text mesh are
 * shared with the typing in MissionTyper, so they are set up anew for each line.
 */
#include "level/dialoge1.h"

#include <array>

#include "level/StoryEnd.h"

namespace game {

using namespace engine;

namespace {
constexpr std::array<int, 2> kDialogueScenes = {3, 4};
}

void dialoge1::Start() {
    const int scene = SceneManager::activeSceneIndex();
    if (scene != kDialogueScenes[0] && scene != kDialogueScenes[1]) return;
    mission1 = d1;
    StartMissionMessage(0.1f, d1);
    // Must follow StartMissionMessage, which stops all of this component's sequences and would end
    // this one.
    StartSequence("NextLine", 2);
}

const std::string& dialoge1::Line(int n) const {
    const std::array<const std::string*, kLines> lines = {&d1, &d2, &d3, &d4, &d5, &d6};
    // Lines count from 1, so n = 3 reads index 2, which is d3; at() throws outside 1 to 6.
    return *lines.at(static_cast<std::size_t>(n - 1));
}

float dialoge1::StayTime(int n) const {
    const std::array<float, kLines - 1> times = {t1, t2, t3, t4, t5};
    return times.at(static_cast<std::size_t>(n - 1));
}

// StartMissionMessage stops this sequence too; the steps up to its next wait still run, so the
// next line (or the ending) is started.
Sequence dialoge1::NextLine(int n) {
    if (n < 2 || n > kLines) co_return;
    co_await Wait(StayTime(n - 1));
    // Typing appends the letter at l, so the new line has to begin at 0.
    l = 0;
    missionTextMesh->gameObject().SetActive(false);
    missionTextMesh->text.clear();
    co_await Wait(kBlankSeconds);
    mission1 = Line(n);
    StartMissionMessage(0.1f, mission1);
    if (n < kLines) StartSequence("NextLine", n + 1);
    else StartSequence("levelComplete");
}

Sequence dialoge1::levelComplete() {
    co_await Wait(kStoryEndSeconds);
    EndStory(*missionTextMesh);
}

void dialoge1::reflect(Reflection<dialoge1>& r) {
    reflectShared(r);
    r.field("d1", &dialoge1::d1);
    r.field("d2", &dialoge1::d2);
    r.field("d3", &dialoge1::d3);
    r.field("d4", &dialoge1::d4);
    r.field("d5", &dialoge1::d5);
    r.field("d6", &dialoge1::d6);
    r.field("t1", &dialoge1::t1);
    r.field("t2", &dialoge1::t2);
    r.field("t3", &dialoge1::t3);
    r.field("t4", &dialoge1::t4);
    r.field("t5", &dialoge1::t5);
    r.sequence("NextLine", &dialoge1::NextLine);
    r.sequence("levelComplete", &dialoge1::levelComplete);
}
REGISTER_COMPONENT(dialoge1)

}  // namespace game
