#pragma once
// A line on the failure dialog saying why the level was lost: each frame the dialog shows, the
// first cause of the table that holds for the scene (keyed by scene index) writes its words; with
// none, the line stays empty.
#include <string_view>

#include "engine/Engine.h"
#include "engine/render/TextMesh.h"

namespace game {

class FailureReason : public engine::Behaviour {
public:
    engine::Ref<engine::TextMesh> reason;

    void Update() override;

    // The words for `scene` now, or "".
    static std::string_view Current(int scene);

    static void reflect(engine::Reflection<FailureReason>& r);
};

}  // namespace game
