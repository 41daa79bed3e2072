#pragma once
// The letter-by-letter typing that Missions, dialoge1 and dialoge2 share. Each letter is one typing
// sequence that waits the letter interval (scaled time), plays the typing sound once, appends one
// letter to the 3D text and starts the next; a frame longer than the interval appends every letter
// that is due by then. The typed text is appended to whatever the text
// already shows; typing never clears it.
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/TextMesh.h"

namespace game {

class MissionTyper : public engine::Behaviour {
public:
    engine::AssetRef<engine::AudioClip> clip;  // the typing sound
    std::string mission1;                      // the text being typed
    std::string mission2 = "Criminal is Breaking Out his Gang Members";
    int l = 0;                                 // next letter; only dialoge1's lines reset it
    engine::Ref<engine::TextMesh> missionTextMesh;
    engine::Ref<engine::AudioSource> audioSource;
    bool isMissionTyping = false;              // true once the whole text is shown

    // Stops this component's sequences, then types `mission1`, one letter per `showtime` seconds,
    // bounded by the length of `str`.
    void StartMissionMessage(float showtime, std::string str);
    // Types `mission2` at one letter per 0.1 s, without stopping running sequences.
    void StartMissionMessage();
    void missionOne(std::string st);
    void missionTwo(std::string st);
    void DeActiveUIlable() {}

protected:
    template <class T>
    static void reflectShared(engine::Reflection<T>& r) {
        r.field("clip", &MissionTyper::clip);
        r.field("mission1", &MissionTyper::mission1);
        r.field("mission2", &MissionTyper::mission2);
        r.field("l", &MissionTyper::l);
        r.field("missionTextMesh", &MissionTyper::missionTextMesh);
        r.field("audioSource", &MissionTyper::audioSource);
        r.field("isMissionTyping", &MissionTyper::isMissionTyping);
        r.method("StartMissionMessage", static_cast<void (MissionTyper::*)()>(&MissionTyper::StartMissionMessage));
        r.method("missionOne", &MissionTyper::missionOne);
        r.method("missionTwo", &MissionTyper::missionTwo);
        r.method("DeActiveUIlable", &MissionTyper::DeActiveUIlable);
    }

private:
    engine::Sequence TypeMissionOne(float interval, std::string st);
    engine::Sequence TypeMissionTwo(float interval, std::string st);
    void TypingStep(const std::string& text, const std::string& st, double hideDelay);
};

}  // namespace game
