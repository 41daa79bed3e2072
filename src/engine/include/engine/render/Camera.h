#pragma once
// A camera: what part of the scene is drawn where on the screen, and the ray from a screen point
// into the world. It looks along its object's forward axis (+z), with +y up.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/physics/Physics.h"
#include "engine/render/Color.h"

namespace engine {

class GameObject;

class Camera : public Behaviour {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees (perspective)
    float orthographicSize = 5.0f;  // half the view's height, world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;             // cameras draw in rising depth; the last drawn is on top
    int cullingMask = -1;           // bit n set: objects on layer n are drawn; -1 draws all
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport: x, y, width, height as screen fractions
    glm::vec4 backgroundColor = Color::black;
    bool clearDepthOnly = false;    // draw over the cameras below instead of clearing the screen

    // The ray from the near plane through a screen point (pixels from the bottom-left corner of
    // the screen, as Input::mousePosition gives it). The direction has unit length.
    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    Ray ScreenPointToRay(glm::vec3 screenPoint) const { return ScreenPointToRay(glm::vec2(screenPoint)); }
    // Pixels from the bottom-left corner, and z the distance along the view axis (negative when
    // the point is behind the camera).
    glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;

    // Width over height of the camera's part of the screen.
    float aspect() const;
    bool Draws(const GameObject& object) const;

    // The first enabled camera on an active object tagged "MainCamera"; empty when there is none.
    static Ref<Camera> main();
    // Every enabled camera on an active object, in the order they draw (rising depth, then scene
    // order).
    static std::vector<Camera*> allCameras();

    static void reflect(Reflection<Camera>& r);
};

}  // namespace engine
