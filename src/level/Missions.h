#pragma once
// Types the current story level's mission into the mission dialog, one letter per
// `letterInterval` seconds (the level's choice, quick enough to read in full before "play"). A tap,
// Space or Return (the pad's A) while it types shows the rest at once. Until the text shows in
// full the dialog's buttons are no stops of the keyboard and pad focus, so Return completes the
// text rather than pressing a button; a finger, the mouse and their own keys press them all along.
#include <vector>

#include "level/MissionTyper.h"

namespace game {

class Missions : public MissionTyper {
public:
    float letterInterval = 0.03f;
    std::vector<engine::Ref<engine::GameObject>> buttons;  // the mission dialog's focusable buttons

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    // Shows the rest of the mission now and ends the typing.
    void CompleteTyping();

    static void reflect(engine::Reflection<Missions>& r) {
        reflectShared(r);
        r.field("letterInterval", &Missions::letterInterval);
        r.field("buttons", &Missions::buttons);
    }

private:
    bool CompletePressed() const;
    void LetButtonsTakeFocus(bool take);
};

}  // namespace game
