#pragma once
// Position, rotation and scale of an object, and its place in the hierarchy. Axes: +x right,
// +y up, +z forward; Euler angles are degrees, applied z, then x, then y.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {

enum class Space { Self, World };

class Transform final : public Component {
public:
    // Local values, relative to the parent.
    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    glm::vec3 localEulerAngles() const;
    void SetLocalPosition(glm::vec3 p);
    void SetLocalRotation(glm::quat r);
    void SetLocalScale(glm::vec3 s);
    void SetLocalEulerAngles(glm::vec3 degrees);

    // World values.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    glm::vec3 eulerAngles() const;
    void SetPosition(glm::vec3 p);
    void SetRotation(glm::quat r);
    void SetEulerAngles(glm::vec3 degrees);
    glm::mat4 localToWorldMatrix() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }

    // Turns the forward axis toward a point (the up axis toward worldUp as far as it can).
    void LookAt(glm::vec3 worldPoint, glm::vec3 worldUp = {0, 1, 0});
    void LookAt(const Transform& target, glm::vec3 worldUp = {0, 1, 0}) { LookAt(target.position(), worldUp); }
    void Rotate(glm::vec3 eulerDegrees, Space space = Space::Self);
    void Rotate(glm::vec3 axis, float degrees, Space space = Space::Self);
    void Translate(glm::vec3 delta, Space space = Space::Self);

    // Hierarchy. Children stay in the order they were added.
    Transform* parent() const { return parent_; }
    Transform& root();
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Child by index; empty when the index is out of range, so using it is a missing reference.
    Ref<Transform> GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A descendant by a path of child names ("panel/button"); inactive children included.
    Ref<Transform> Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    int GetSiblingIndex() const;

    // Bumped whenever this transform's world pose changes (its own or an ancestor's change).
    // Physics and rendering compare it to skip unchanged objects.
    std::uint64_t changeStamp() const { return changeStamp_; }
    // The newest stamp handed out to any transform: when it has not moved, no pose changed.
    static std::uint64_t latestChangeStamp();
    // Lets a subsystem find the transforms it watches that moved without looking at all of them:
    // after WatchChanges(list), the first pose change appends this transform to `list`, once until
    // ClearChanged(list) re-arms it. A destroyed transform leaves the list.
    void WatchChanges(std::vector<Transform*>* list);
    static void ClearChanged(std::vector<Transform*>& list);
    ~Transform() override;

private:
    friend struct SceneLifecycle;
    friend class Scene;
    friend class TemplateStore;
    friend class GameObject;
    void MarkDirty();
    void UpdateWorld() const;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool dirty_ = true;
    mutable glm::vec3 worldPosition_{0.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    std::uint64_t changeStamp_ = 0;
    std::vector<Transform*>* changeList_ = nullptr;
    bool listed_ = false;
};

// Euler degrees (z, then x, then y) to a rotation and back.
glm::quat EulerToQuat(glm::vec3 degrees);
glm::vec3 QuatToEuler(glm::quat q);

}  // namespace engine
