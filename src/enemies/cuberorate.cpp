/*
 * Drops grenades from a limited stock and mirrors the remaining count on screen. The button calls
 * gernade, which takes one from the stock, asks LaunchPoint for the spot of the machine held in
 * excavatorselectionscript::bus, and creates the grenade there. Update copies the rotation and
 * rewrites the text each frame, so a drop needs no display call of its own.
 */
#include "enemies/cuberorate.h"

#include <string>

#include "menus/excavatorselectionscript.h"

namespace game {

using namespace engine;

namespace {
constexpr float kDropHeight = 5.0f;  // above the launch point
}  // namespace

void cuberorate::Update() {
    cube->transform().SetRotation(transform().rotation());
    countgernade->text = std::to_string(gernade_Total_value);
}

void cuberorate::gernade() {
    if (gernade_Total_value <= 0) return;
    gernade_Total_value -= 1;
    Debug::Log("gernade");
    Ref<GameObject> point = LaunchPoint(excavatorselectionscript::bus);
    if (!point) return;  // no such machine: the grenade is spent all the same
    const Transform& at = point->transform();
    clone = Instantiate(*gernad, at.position() + glm::vec3(0, kDropHeight, 0), at.rotation());
}

Ref<GameObject> cuberorate::LaunchPoint(int machine) const {
    const std::array<const Ref<GameObject>*, 4> points = {&gernadepos1, &gernadepos2, &gernadepos3, &gernadepos4};
    // Checked before the cast below, since machine 0 would turn into a huge index. Machine 3 gives
    // index 2, gernadepos3; 0 and 5 give an empty reference.
    if (machine < 1 || machine > static_cast<int>(points.size())) return {};
    return *points[static_cast<std::size_t>(machine - 1)];
}

void cuberorate::reflect(Reflection<cuberorate>& r) {
    r.field("cube", &cuberorate::cube);
    r.field("gernad", &cuberorate::gernad);
    r.field("gernadepos1", &cuberorate::gernadepos1);
    r.field("gernadepos2", &cuberorate::gernadepos2);
    r.field("gernadepos3", &cuberorate::gernadepos3);
    r.field("gernadepos4", &cuberorate::gernadepos4);
    r.field("gernade_Total_value", &cuberorate::gernade_Total_value);
    r.field("countgernade", &cuberorate::countgernade);
    r.field("clone", &cuberorate::clone);
    r.method("gernade", &cuberorate::gernade);
}
REGISTER_COMPONENT(cuberorate)

}  // namespace game
