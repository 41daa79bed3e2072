/*
 * Builds props out of boxes and cylinders and places them in the world. FindPropLook gives the
 * look for an object's name, PropFrame the frame its parts hang in, and PartModel takes that frame
 * to place one part; PropGlint gives the strength of a pickup's flash. The table is made on first
 * use and not changed afterwards, so the pointers handed out stay valid. The animation keeps no
 * state: it follows from time and position alone.
 */
#include "render/PropLooks.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace desktop {

namespace {

using engine::MaterialLook;
using engine::PrimitiveShape;
constexpr PrimitiveShape kBox = PrimitiveShape::Box, kCylinder = PrimitiveShape::Cylinder, kSphere = PrimitiveShape::Sphere;

constexpr glm::vec4 kRodRed{0.85f, 0.25f, 0.08f, 1}, kSteel{0.62f, 0.64f, 0.68f, 1}, kWood{0.45f, 0.27f, 0.12f, 1},
    kGold{1.0f, 0.75f, 0.15f, 1}, kMoney{0.18f, 0.6f, 0.22f, 1}, kMoneyBand{0.9f, 0.85f, 0.6f, 1},
    kPaper{0.95f, 0.94f, 0.88f, 1}, kInk{0.15f, 0.25f, 0.6f, 1}, kHandle{0.15f, 0.15f, 0.17f, 1};

// A cylinder is 2 high along y: half the wanted length goes in its y size.
std::vector<PropPart> Handles(glm::vec4 color) {
    // One handle on each z face. An offset of 0.06 with a depth of 0.1 puts it from 0.01 to 0.11
    // outside the face, however thick the door is.
    return {{kBox, {0.35f, 0, -0.5f}, {0, 0, -0.06f}, {0.08f, 0.3f, 0.1f}, {}, color},
            {kBox, {0.35f, 0, 0.5f}, {0, 0, 0.06f}, {0.08f, 0.3f, 0.1f}, {}, color}};
}

std::vector<PropPart> Padlocks() {
    std::vector<PropPart> parts = Handles(kHandle);
    for (float side : {-1.0f, 1.0f}) {
        // Centred 0.1 out and 0.1 deep, the lock's body reaches 0.15, in front of the handle's
        // 0.11.
        parts.push_back({kBox, {0.35f, -0.12f, 0.5f * side}, {0, 0, 0.1f * side}, {0.26f, 0.22f, 0.1f}, {}, kGold});
        // The shackle is a cylinder turned to lie along z, 0.16 across. Its lowest point is 0.08
        // above the body's centre and the body's top is at 0.11, so its foot sinks into the body
        // and leaves no gap.
        parts.push_back({kCylinder, {0.35f, -0.12f, 0.5f * side}, {0, 0.16f, 0.1f * side}, {0.16f, 0.04f, 0.16f}, {90, 0, 0}, kSteel});
    }
    return parts;
}

std::vector<PropPart> Cash() {  // a bundle of three wads and a paper band
    return {{kBox, {}, {0, -0.08f, 0}, {0.5f, 0.07f, 0.26f}, {}, kMoney, MaterialLook::Matte},
            {kBox, {}, {0.02f, 0, 0.01f}, {0.5f, 0.07f, 0.26f}, {0, 8, 0}, kMoney, MaterialLook::Matte},
            {kBox, {}, {0, 0.08f, 0}, {0.5f, 0.07f, 0.26f}, {0, -5, 0}, kMoney, MaterialLook::Matte},
            {kBox, {}, {0, 0.08f, 0}, {0.1f, 0.08f, 0.27f}, {0, -5, 0}, kMoneyBand, MaterialLook::Matte}};
}

const std::vector<PropLook>& Looks() {
    static const std::vector<PropLook> looks = {
        {"Rod", true, true, {}, {{kCylinder, {}, {}, {0.09f, 0.6f, 0.09f}, {0, 0, 75}, kRodRed},
                                  {kBox, {}, {0.55f, 0.12f, 0}, {0.1f, 0.16f, 0.1f}, {0, 0, 75}, kRodRed}}},
        {"Hammer", true, true, {}, {{kCylinder, {}, {0, -0.05f, 0}, {0.08f, 0.32f, 0.08f}, {}, kWood, MaterialLook::Matte},
                                     {kBox, {}, {0, 0.3f, 0}, {0.42f, 0.15f, 0.15f}, {}, kSteel}}},
        {"Key", true, true, {}, {{kCylinder, {}, {-0.18f, 0, 0}, {0.26f, 0.03f, 0.26f}, {90, 0, 0}, kGold},
                                  {kBox, {}, {0.1f, 0, 0}, {0.4f, 0.06f, 0.05f}, {}, kGold},
                                  {kBox, {}, {0.22f, -0.07f, 0}, {0.05f, 0.1f, 0.05f}, {}, kGold},
                                  {kBox, {}, {0.3f, -0.06f, 0}, {0.05f, 0.08f, 0.05f}, {}, kGold}}},
        {"Cash", true, true, {}, Cash()},
        {"cash", true, true, {}, Cash()},  // the roster levels' name for it
        {"Notes", true, true, {}, {{kBox, {}, {}, {0.36f, 0.5f, 0.02f}, {0, 0, 6}, kPaper, MaterialLook::Matte},
                                    {kBox, {}, {0.05f, -0.02f, 0.02f}, {0.36f, 0.5f, 0.02f}, {0, 0, -8}, kPaper, MaterialLook::Matte},
                                    {kBox, {}, {0.05f, 0.08f, 0.035f}, {0.26f, 0.03f, 0.005f}, {0, 0, -8}, kInk, MaterialLook::Matte},
                                    {kBox, {}, {0.05f, 0.0f, 0.035f}, {0.26f, 0.03f, 0.005f}, {0, 0, -8}, kInk, MaterialLook::Matte},
                                    {kBox, {}, {0.05f, -0.08f, 0.035f}, {0.2f, 0.03f, 0.005f}, {0, 0, -8}, kInk, MaterialLook::Matte}}},
        {"Door", false, false, {}, Handles(kHandle)},
        {"Locked door", false, false, {}, Padlocks()},
        {"Lock door", false, false, {}, Padlocks()},
        {"Breakable wall", false, false, engine::MaterialSurface::Cracked, {}},
        {"Red light", false, false, {}, {{kCylinder, {0, -0.5f, 0}, {0, -0.05f, 0}, {0.5f, 0.05f, 0.5f}, {}, kHandle}}},
        {"warning", false, false, {}, {{kCylinder, {0, -0.5f, 0}, {0, -0.05f, 0}, {0.5f, 0.05f, 0.5f}, {}, kHandle}}},
    };
    return looks;
}

}  // namespace

// After the number is cut off, names are compared whole and with their case. The text between the
// parentheses is not checked to be a number.
const PropLook* FindPropLook(std::string_view objectName) {
    // Level files number the second and later objects of a name: "Breakable wall (2)".
    if (const auto open = objectName.rfind(" ("); open != std::string_view::npos && objectName.back() == ')')
        objectName = objectName.substr(0, open);
    for (const PropLook& look : Looks())
        if (look.name == objectName) return &look;
    return nullptr;
}

// Divides the scale out of the object's axes, so that parts keep their sizes in world units. A
// bobbing prop takes just the position from the object: its spin about the world's y replaces the
// object's own rotation.
glm::mat4 PropFrame(const PropLook& look, const glm::mat4& objectToWorld, double time) {
    const glm::vec3 position(objectToWorld[3]);
    glm::vec3 x(objectToWorld[0]), y(objectToWorld[1]), z(objectToWorld[2]);
    const float sx = glm::length(x), sy = glm::length(y), sz = glm::length(z);
    glm::mat4 frame(1.0f);
    // An axis scaled to 0 has no direction left, and dividing by its length would give NaN; the
    // world's axis stands in.
    frame[0] = glm::vec4(sx > 0 ? x / sx : glm::vec3(1, 0, 0), 0);
    frame[1] = glm::vec4(sy > 0 ? y / sy : glm::vec3(0, 1, 0), 0);
    frame[2] = glm::vec4(sz > 0 ? z / sz : glm::vec3(0, 0, 1), 0);
    frame[3] = glm::vec4(position, 1);
    if (!look.bobs) return frame;
    // Taken from the position, so that pickups lying side by side do not move in step.
    const float phase = position.x * 0.7f + position.z * 1.3f;
    // Floats between 0.13 and 0.37 above the object's position; one swing takes 2π / 2.5, about
    // 2.5 s.
    const float lift = 0.25f + 0.12f * float(std::sin(time * 2.5 + phase));
    return glm::rotate(glm::translate(glm::mat4(1.0f), position + glm::vec3(0, lift, 0)), float(time * 1.6 + phase),
                       glm::vec3(0, 1, 0));
}

float PropGlint(const PropLook& look, glm::vec3 position, double time) {
    if (!look.bobs) return 0.0f;
    // A beat lasts 2 s and the flash takes 0.08 of it, or 0.16 s. At the origin and time 0.08 the
    // beat is 0.04, and the glint is at its peak: sin(π/2) × 0.8 = 0.8.
    const double beat = std::fmod(time * 0.5 + position.x * 0.13 + position.z * 0.29, 1.0);
    return beat < 0.08 ? float(std::sin(beat / 0.08 * 3.14159265) * 0.8) : 0.0f;
}

// The calls apply to a point in reverse: it is scaled, then turned about z, x and y in that order,
// then moved. The size therefore runs along the part's own axes, even when the part is turned.
glm::mat4 PartModel(const PropPart& part, const glm::mat4& frame, glm::vec3 scale) {
    // Just `at` follows the object's scale. On a door 0.2 thick, at.z = 0.5 and offset.z = 0.06
    // give 0.5 × 0.2 + 0.06 = 0.16.
    glm::mat4 m = glm::translate(frame, part.at * scale + part.offset);
    m = glm::rotate(m, glm::radians(part.turn.y), glm::vec3(0, 1, 0));
    m = glm::rotate(m, glm::radians(part.turn.x), glm::vec3(1, 0, 0));
    m = glm::rotate(m, glm::radians(part.turn.z), glm::vec3(0, 0, 1));
    return glm::scale(m, part.size);
}

}  // namespace desktop
