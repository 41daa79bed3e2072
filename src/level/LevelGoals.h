#pragma once
// Follows the story level's mission step by step (the table in LevelGoalTable.h) and hands the
// current step's goal object to the on-screen pointer, which the minimap and the radar mark too.
// It only looks objects up by name: it adds nothing the level's rules could find.
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Engine.h"
#include "engine/ui/GoalPointer.h"
#include "level/LevelGoalTable.h"

namespace game {

class LevelGoals : public engine::Behaviour {
public:
    engine::Ref<engine::GoalPointer> pointer;

    void Start() override;
    void Update() override;

    // The name of the object marked now, or empty.
    std::string_view current() const { return current_; }
    // The steps of `scene` (none for a scene without a row).
    static const std::vector<GoalStep>& StepsOf(int scene);
    // What the pointer calls `marked` while `step` is the current one.
    static std::string LabelOf(const GoalStep& step, const engine::GameObject& marked);

    static void reflect(engine::Reflection<LevelGoals>& r);

private:
    struct Progress {
        bool seen = false, over = false;
        engine::Ref<engine::GameObject> thing;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    const std::vector<GoalStep>* steps_ = nullptr;
    std::vector<Progress> progress_;
    std::string_view current_;

    bool Over(const GoalStep& step, Progress& p) const;
};

}  // namespace game
