#pragma once
// The on-screen pointer to the place the player is to reach next. While the goal is on the screen
// the pointer stands over it, pointing down (kept inside the play area: the screen less the
// margins the HUD takes); otherwise it waits on the play area's edge turned towards the goal.
// It shows how far the goal is. It never stands
// over the hero. The game sets `goal` (empty: nothing to point at); after all other components
// the pointer places the ScreenRect of its own object, shows its Image only while it points and
// writes the label and, under it, the distance into its TextMesh. The minimap and the radar mark
// the same goal.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

class Camera;
class GameObject;
class Transform;

class GoalPointer : public Behaviour {
public:
    Ref<Transform> goal;
    std::string label;                // what the goal is ("Rod", "Room # 9"): the game sets it; shown over the distance
    Ref<Camera> camera;               // the camera the player looks through
    Ref<Transform> hero;              // distances are his; the pointer keeps off him
    Ref<GameObject> shownWith;        // the pointer shows only while this object shows (the level is played)
    float lift = 2.2f;                // world units over the goal's foot that the pointer stands above
    glm::vec4 margins{200, 210, 290, 200};  // reference units the HUD takes at the left, right, bottom and top
    // Between the corner controls (reference x from, x to) the pointer may go down to this height
    // over the screen's foot, so a goal below or behind the hero is shown under him, not over his head.
    glm::vec3 clearFoot{300, 690, 40};

    // The goal's world position, when there is one to point at (whether or not the pointer shows).
    bool HasGoal() const;
    glm::vec3 GoalPosition() const;
    bool pointing() const { return pointing_; }
    // Unit vector on the screen (x right, y up) from the pointer towards the goal.
    glm::vec2 direction() const { return direction_; }

    void LateUpdate() override;
    void OnDisable() override;

    static void reflect(Reflection<GoalPointer>& r);

private:
    bool pointing_ = false;
    glm::vec2 direction_{0.0f, -1.0f};

    void Show(bool on);
    // Where the pointer stands (pixels), and which way it points.
    glm::vec2 Place(const Camera& eye, glm::vec3 target);
    glm::vec2 KeepOffHero(const Camera& eye, glm::vec2 centre, glm::vec2 half) const;
};

}  // namespace engine
