#pragma once
// The lines on a failure dialog saying why the level was lost: each frame the dialog shows, the
// first cause of the table that holds for the scene (keyed by scene index) writes its words; with
// none, the line stays empty. Where the level's own red death message shows too, it becomes the
// dialog's headline: it moves into the panel above the reason and names what ended the level, so
// that the two read as one message. On the time-up dialog the line names the level's goal.
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/render/TextMesh.h"

namespace game {

class FailureReason : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> reason;
    engine::Ref<engine::TextMesh> headline;  // the level's red death message, when it has one
    bool timesUp = false;                    // on the time-up dialog

    void Update() override;

    // The words for `scene` now, or "".
    static std::string_view Current(int scene);
    // What ended the level, for the red line above the words ("" when nothing holds).
    static std::string_view Headline(int scene);
    // The time-up dialog's words for `scene`, naming what the level asked for.
    static std::string TimeRanOut(int scene);

    static void reflect(engine::Reflection<FailureReason>& r);

private:
    void ShowHeadline(std::string_view words);
};

}  // namespace game
