/*
 * Keeps an on-screen pointer at a goal in the world, with the distance to it in metres. Each
 * LateUpdate either hides the pointer or has Place choose its centre in pixels, which is then
 * turned into the ScreenRect's position. Place puts it above a goal in view, otherwise on the edge
 * of the play area, and sets direction_ on the way. KeepOffHero then moves it aside from the hero,
 * and Fit bounds the result.
 */
#include "engine/ui/GoalPointer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

namespace {

struct Area {
    glm::vec2 lo, hi;  // pixels
    // When the pointer is larger than the area, hi falls below lo; the max keeps the clamp range
    // valid and the result settles on lo.
    glm::vec2 Clamp(glm::vec2 p) const { return glm::clamp(p, lo, glm::max(lo, hi)); }
};

constexpr float kFootGap = 24.0f;  // pixels kept clear round a goal's foot

bool Overlap(glm::vec2 aLo, glm::vec2 aHi, glm::vec2 bLo, glm::vec2 bHi) {
    return aLo.x < bHi.x && bLo.x < aHi.x && aLo.y < bHi.y && bLo.y < aHi.y;
}

// Inside the play area, except that between the corner controls it may go down nearer the screen's foot.
glm::vec2 Fit(const Area& room, glm::vec3 clearFoot, glm::vec2 centre, glm::vec2 half) {
    // clearFoot holds, in reference units, the left and right x of the gap between the corner
    // controls and the lowest height allowed there.
    const glm::vec2 from = ScreenRect::ReferenceToPixels({clearFoot.x, clearFoot.z});
    const float to = ScreenRect::ReferenceToPixels({clearFoot.y, 0.0f}).x;
    const glm::vec2 inside = room.Clamp(centre);
    const bool betweenControls = inside.x - half.x >= from.x && inside.x + half.x <= to;
    // The min means the gap can only lower the floor, never raise it above the play area's own.
    const float lowest = betweenControls ? std::min(room.lo.y, from.y + static_cast<float>(Screen::safeArea().bottom) + half.y) : room.lo.y;
    // Height is clamped from the raw centre, since inside.y has already been lifted to the play
    // area: with room.lo.y 200 and lowest 120, a centre at 150 stays at 150.
    return {inside.x, glm::clamp(centre.y, lowest, std::max(lowest, inside.y))};
}

}  // namespace

bool GoalPointer::HasGoal() const {
    const Transform* g = goal.get();
    return g && g->gameObject().activeInHierarchy();
}

glm::vec3 GoalPointer::GoalPosition() const { return HasGoal() ? goal->position() : glm::vec3(0.0f); }

void GoalPointer::Show(bool on) {
    pointing_ = on;
    if (auto image = GetComponent<Image>(); image && image->enabled() != on) image->SetEnabled(on);
    if (!on)
        if (auto text = GetComponent<TextMesh>()) text->text.clear();
}

void GoalPointer::OnDisable() { Show(false); }

void GoalPointer::LateUpdate() {
    const Camera* eye = camera.get();
    auto rect = GetComponent<ScreenRect>();
    // With no shownWith set, the pointer depends on the other conditions alone.
    const bool played = !shownWith || shownWith->activeInHierarchy();
    if (!eye || !rect || !played || !HasGoal()) return Show(false);

    const glm::vec3 target = GoalPosition();
    // Zeroing the position first makes centerPixels report where the rect sits without an offset.
    // If that is (640, 360) and Place returns (700, 300), the offset is (60, -60) pixels, then
    // converted to reference units.
    rect->position = glm::vec2(0.0f);
    const glm::vec2 unplaced = rect->centerPixels();
    rect->position = ScreenRect::PixelsToReference(Place(*eye, target) - unplaced);
    if (auto text = GetComponent<TextMesh>()) {
        const glm::vec3 from = hero ? hero->position() : eye->transform().position();
        // Height is left out, so a goal straight overhead reads 0 m.
        const float metres = glm::length(glm::vec2(target.x - from.x, target.z - from.z));
        const std::string distance = std::to_string(static_cast<int>(std::lround(metres))) + " m";
        text->text = label.empty() ? distance : label + "\n" + distance;
    }
    Show(true);
}

glm::vec2 GoalPointer::Place(const Camera& eye, glm::vec3 target) {
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const Screen::Insets safe = Screen::safeArea();
    const glm::vec2 half = GetComponent<ScreenRect>()->sizePixels() * 0.5f;
    // margins are left, right, bottom, top in reference units; the safe-area insets are added to
    // them in pixels.
    const Area play{ScreenRect::ReferenceToPixels({margins.x, margins.z}) + glm::vec2(safe.left, safe.bottom),
                    screen - ScreenRect::ReferenceToPixels({margins.y, margins.w}) - glm::vec2(safe.right, safe.top)};
    const Area room{play.lo + half, play.hi - half};  // where the pointer's centre may stand

    const glm::vec3 over = eye.WorldToScreenPoint(target + glm::vec3(0.0f, lift, 0.0f));
    const glm::vec2 point(over);
    const bool seen = over.z > 0.0f && glm::all(glm::greaterThanEqual(point, glm::vec2(0.0f))) && glm::all(glm::lessThanEqual(point, screen));
    glm::vec2 centre;
    if (seen) {  // over the goal, pointing down at it (or, kept off the HUD, towards it)
        centre = Fit(room, clearFoot, point + glm::vec2(0.0f, half.y), half);
        // It never stands on the goal's foot (a sign on the floor stays readable): over it where
        // the play area leaves room, else under it.
        if (const glm::vec3 foot = eye.WorldToScreenPoint(target); foot.z > 0.0f && std::abs(centre.y - foot.y) < half.y + kFootGap) {
            // With a foot at y 300 and half.y 20, a centre within 44 pixels of it moves to 344, or
            // to 256 if 344 is above the room's top.
            const float above = foot.y + kFootGap + half.y;
            centre.y = above <= std::max(room.lo.y, room.hi.y) ? above : foot.y - kFootGap - half.y;
        }
        // Measured from the middle of the pointer's lower edge. An unclamped pointer has its edge
        // right on the point, so it aims straight down; it turns only once displaced by more than
        // half its height.
        const glm::vec2 d = point - (centre - glm::vec2(0.0f, half.y));
        direction_ = glm::length(d) > half.y ? glm::normalize(d) : glm::vec2(0.0f, -1.0f);
    } else {  // on the play area's edge, on the line from its middle towards the goal
        const glm::vec2 middle = (room.lo + room.hi) * 0.5f, reach = glm::max(room.hi - room.lo, glm::vec2(0.0f)) * 0.5f;
        glm::vec2 d = point - middle;
        if (over.z <= 0.0f) {  // behind the camera: at the bottom, to the side it lies on
            const Transform& view = eye.transform();
            const glm::vec3 local = glm::inverse(view.rotation()) * (target - view.position());
            // A point behind the camera has no usable projection, so the direction comes from
            // camera space: local.x gives the side, and the negated depth always pulls downwards.
            d = {local.x, -std::abs(local.z)};
        }
        // A goal projected onto the middle would give a zero vector, which cannot be normalized.
        if (glm::length(d) < 1e-3f) d = {0.0f, -1.0f};
        direction_ = glm::normalize(d);
        // The smaller ratio is the edge met first: reach (500, 300) and d (1000, 200) give 0.5 and
        // 1.5, so t is 0.5 and the offset (500, 100). An axis with almost no movement gets 1e9 so
        // that it never decides.
        const float t = std::min(std::abs(d.x) > 1e-6f ? reach.x / std::abs(d.x) : 1e9f,
                                 std::abs(d.y) > 1e-6f ? reach.y / std::abs(d.y) : 1e9f);
        centre = room.Clamp(middle + d * t);
        // The huge negative height asks Fit for the lowest place allowed at this x, which may lie
        // below room.lo.y between the controls.
        if (direction_.y < -0.5f && centre.y <= room.lo.y + 0.5f) centre = Fit(room, clearFoot, {centre.x, -1e9f}, half);
    }
    // The inner Fit lets the hero test use the place where the pointer would really stand; the
    // outer one brings a sidestep back within bounds.
    return Fit(room, clearFoot, KeepOffHero(eye, Fit(room, clearFoot, centre, half), half), half);
}


// A pointer that would stand over the hero steps aside (or over his head when there is no room beside him).
glm::vec2 GoalPointer::KeepOffHero(const Camera& eye, glm::vec2 centre, glm::vec2 half) const {
    if (!hero) return centre;
    glm::vec2 lo(1e9f), hi(-1e9f);
    // Heights above the hero's position, in world units, sampled to find his extent on screen; if
    // one is behind the camera, the centre is left as it was.
    for (float height : {0.0f, 1.0f, 1.9f}) {
        const glm::vec3 p = eye.WorldToScreenPoint(hero->position() + glm::vec3(0.0f, height, 0.0f));
        if (p.z <= 0.0f) return centre;
        lo = glm::min(lo, glm::vec2(p));
        hi = glm::max(hi, glm::vec2(p));
    }
    // The half-width is estimated from the projected height: 200 pixels tall gives 70 to each
    // side, and a distant hero still gets 8.
    const float body = std::max(8.0f, (hi.y - lo.y) * 0.35f), gap = 4.0f;
    lo -= glm::vec2(body, body * 0.3f);
    hi += glm::vec2(body, body * 0.3f);
    if (!Overlap(centre - half, centre + half, lo, hi)) return centre;
    const float left = lo.x - half.x - gap, right = hi.x + half.x + gap;
    // The nearer side is tried first: a box from x 600 to 680 with half.x 30 gives 566 and 714, so
    // a centre at 650 goes right.
    const float side = std::abs(centre.x - left) < std::abs(centre.x - right) ? left : right;
    const float other = side == left ? right : left;
    const float screenWidth = static_cast<float>(Screen::width());
    for (float x : {side, other})
        if (x - half.x >= 0.0f && x + half.x <= screenWidth) return {x, centre.y};
    return {centre.x, hi.y + half.y + gap};
}

void GoalPointer::reflect(Reflection<GoalPointer>& r) {
    r.field("goal", &GoalPointer::goal);
    r.field("camera", &GoalPointer::camera);
    r.field("hero", &GoalPointer::hero);
    r.field("shownWith", &GoalPointer::shownWith);
    r.field("lift", &GoalPointer::lift);
    r.field("margins", &GoalPointer::margins);
    r.field("clearFoot", &GoalPointer::clearFoot);
}
REGISTER_COMPONENT(GoalPointer)

}  // namespace engine
