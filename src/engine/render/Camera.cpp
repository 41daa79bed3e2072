/*
 * Converts between screen pixels, a camera's viewport and world space, and picks which cameras and
 * objects take part in drawing. Both directions pass through a -1 to 1 viewport scaled by half
 * extents, so ScreenPointToRay and WorldToScreenPoint have to share the same helpers to agree. The
 * view runs along local +z, and Screen supplies the pixel size.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// The screen point in the camera's viewport, from -1 to 1 on each axis.
glm::vec2 ToViewport(const Camera& cam, glm::vec2 screenPoint) {
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const glm::vec2 origin(cam.rect.x, cam.rect.y), extent(cam.rect.z, cam.rect.w);
    // The floor on the extent avoids dividing by zero for an empty rect. Nothing is clamped, so
    // points outside the rect give values beyond -1 or 1.
    const glm::vec2 fraction = (screenPoint / screen - origin) / glm::max(extent, glm::vec2(1e-6f));
    return fraction * 2.0f - 1.0f;
}

glm::vec2 FromViewport(const Camera& cam, glm::vec2 viewport) {
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const glm::vec2 origin(cam.rect.x, cam.rect.y), extent(cam.rect.z, cam.rect.w);
    // Undoes ToViewport: with rect (0.5, 0, 0.5, 1) on an 800 x 600 screen, viewport (0, 0) gives
    // (600, 300).
    return (origin + (viewport + 1.0f) * 0.5f * extent) * screen;
}

// Half the view's width and height at distance 1 (perspective) or in world units (orthographic).
glm::vec2 HalfExtent(const Camera& cam) {
    // fieldOfView is the full vertical angle in degrees: 90 gives tan 45 = 1.
    const float halfHeight = cam.orthographic ? cam.orthographicSize : std::tan(glm::radians(cam.fieldOfView) * 0.5f);
    return {halfHeight * cam.aspect(), halfHeight};
}
}  // namespace

float Camera::aspect() const {
    const float w = static_cast<float>(Screen::width()) * rect.z;
    const float h = static_cast<float>(Screen::height()) * rect.w;
    return h > 0.0f ? w / h : 1.0f;
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const glm::vec2 v = ToViewport(*this, screenPoint) * HalfExtent(*this);
    const Transform& t = transform();
    Ray ray;
    if (orthographic) {
        // Orthographic rays are parallel, so the point shifts the origin and not the direction.
        ray.origin = t.position() + t.rotation() * glm::vec3(v, nearClipPlane);
        ray.direction = t.forward();
    } else {
        const glm::vec3 local(v, 1.0f);
        ray.direction = glm::normalize(t.rotation() * local);
        // Scales the vector before normalisation, whose z is 1, so that the origin lies on the
        // near plane; the unit direction would fall short of it away from the centre.
        ray.origin = t.position() + t.rotation() * (local * nearClipPlane);
    }
    return ray;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
    const Transform& t = transform();
    const glm::vec3 local = glm::inverse(t.rotation()) * (worldPoint - t.position());
    const glm::vec2 half = HalfExtent(*this);
    glm::vec2 v(local.x, local.y);
    // Points behind the camera divide by a negative z and come out mirrored; the negative z in the
    // result tells them apart. The tiny replacement avoids dividing by zero.
    if (!orthographic) v /= (std::abs(local.z) > 1e-6f ? local.z : 1e-6f);
    return {FromViewport(*this, v / half), local.z};
}

bool Camera::Draws(const GameObject& object) const {
    return LayerMask::Contains(static_cast<std::uint32_t>(cullingMask), object.layer());
}

Ref<Camera> Camera::main() {
    Scene* scene = CurrentScene();
    if (!scene) return {};
    // The first enabled camera on a tagged object wins; without one the Ref is empty.
    for (const Ref<GameObject>& object : scene->FindGameObjectsWithTag("MainCamera"))
        for (Camera* cam : object->GetComponents<Camera>())
            if (cam->enabled()) return cam;
    return {};
}

std::vector<Camera*> Camera::allCameras() {
    Scene* scene = CurrentScene();
    if (!scene) return {};
    std::vector<Camera*> cams = scene->FindObjectsOfType<Camera>();
    std::erase_if(cams, [](const Camera* c) { return !c->enabled(); });
    // Lower depth comes first, and the stable sort keeps cameras of equal depth in the order the
    // scene listed them.
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cams;
}

void Camera::reflect(Reflection<Camera>& r) {
    r.field("orthographic", &Camera::orthographic);
    r.field("fieldOfView", &Camera::fieldOfView);
    r.field("orthographicSize", &Camera::orthographicSize);
    r.field("nearClipPlane", &Camera::nearClipPlane);
    r.field("farClipPlane", &Camera::farClipPlane);
    r.field("depth", &Camera::depth);
    r.field("cullingMask", &Camera::cullingMask);
    r.field("rect", &Camera::rect);
    r.field("backgroundColor", &Camera::backgroundColor);
    r.field("clearDepthOnly", &Camera::clearDepthOnly);
}
REGISTER_COMPONENT(Camera)

}  // namespace engine
