#include "level/MissionTyper.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace game {

using namespace engine;

namespace {
// The letters due after waiting `waited` seconds at one per `interval`: one at a frame rate above
// the pace; more when a frame is longer than a letter (a slow machine, a menu's low idle rate), so
// the text keeps its pace in seconds rather than one letter a frame.
int LettersDue(float interval, double waited) {
    if (interval <= 0) return 1;
    return std::max(1, static_cast<int>(std::floor(waited / interval + 1e-4)));
}
}  // namespace

void MissionTyper::StartMissionMessage(float showtime, std::string str) {
    StopAllSequences();
    missionTextMesh->gameObject().SetActive(true);
    isMissionTyping = false;
    StartSequence("TypeMissionOne", TypeMissionOne(showtime, std::move(str)));
}

void MissionTyper::StartMissionMessage() {
    missionTextMesh->gameObject().SetActive(true);
    isMissionTyping = false;
    StartSequence("TypeMissionTwo", TypeMissionTwo(0.1f, mission2));
}

Sequence MissionTyper::TypeMissionOne(float interval, std::string st) {
    if (isMissionTyping) co_return;
    const double waitFrom = Time::time();
    co_await Wait(interval);
    audioSource->PlayOneShot(clip);
    for (int due = LettersDue(interval, Time::time() - waitFrom); due > 0 && !isMissionTyping; --due) missionOne(st);
    StartSequence("TypeMissionOne", TypeMissionOne(interval, st));
}

Sequence MissionTyper::TypeMissionTwo(float interval, std::string st) {
    if (isMissionTyping) co_return;
    co_await Wait(interval);
    audioSource->PlayOneShot(clip);
    missionTwo(st);
    StartSequence("TypeMissionTwo", TypeMissionTwo(interval, st));
}

void MissionTyper::missionOne(std::string st) { TypingStep(mission1, st, 2); }
void MissionTyper::missionTwo(std::string st) { TypingStep(mission2, st, 5); }

// A text shorter than its bound ends typing too, rather than reading past its end.
void MissionTyper::TypingStep(const std::string& text, const std::string& st, double hideDelay) {
    const auto letter = static_cast<std::size_t>(l);
    if (l < 0 || letter >= st.size() || letter >= text.size()) {
        isMissionTyping = true;
        Invoke("DeActiveUIlable", hideDelay);
        return;
    }
    missionTextMesh->text += text[letter];
    l += 1;
}

}  // namespace game
