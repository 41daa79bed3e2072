/*
 * Keeps a tree of local positions, rotations and scales and works out world values on demand.
 * Setters change the local values, then MarkDirty flags the whole subtree, stamps it and adds it
 * to a watcher's list; the next world read runs UpdateWorld, which refreshes stale ancestors
 * first. World setters convert into the parent's space before storing. Code that changes a local
 * field must call MarkDirty afterwards, or world reads keep returning the cached values.
 */
#include "engine/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

namespace {
std::uint64_t nextChangeStamp = 1;

glm::quat AxisAngle(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }
}  // namespace

glm::quat EulerToQuat(glm::vec3 d) {
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    return AxisAngle(d.y, {0, 1, 0}) * AxisAngle(d.x, {1, 0, 0}) * AxisAngle(d.z, {0, 0, 1});
}

glm::vec3 QuatToEuler(glm::quat q) {
    // Inverse of y * x * z: read x from the forward axis' height, then y and z.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the value just past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // looking straight up or down: fold z into y
        // Here yaw and roll turn about the same line, so only their combination can be recovered:
        // x = 90, y = 30, z = 10 comes back as y = 20, z = 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    // Results are given from 0 upwards, so a pitch of -30 reads back as 330.
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

std::uint64_t Transform::latestChangeStamp() { return nextChangeStamp - 1; }

// Takes this transform off the change list, which would otherwise keep a dangling pointer.
Transform::~Transform() { WatchChanges(nullptr); }

void Transform::WatchChanges(std::vector<Transform*>* list) {
    // Moving to another list drops the pending entry from the old one; passing the same list again
    // keeps it. A newly watched transform is not listed until its next change.
    if (listed_ && changeList_ != list) std::erase(*changeList_, this);
    listed_ = listed_ && changeList_ == list;
    changeList_ = list;
}

void Transform::ClearChanged(std::vector<Transform*>& list) {
    // Emptying the list without resetting these flags would leave the transforms marked as listed,
    // and later changes would never be reported.
    for (Transform* t : list) t->listed_ = false;
    list.clear();
}

void Transform::MarkDirty() {
    dirty_ = true;
    changeStamp_ = nextChangeStamp++;
    // The flag keeps a transform that changes many times down to one entry per list.
    if (changeList_ && !listed_) {
        listed_ = true;
        changeList_->push_back(this);
    }
    // Goes down even when this node was already dirty, because a child may have its own watcher
    // and needs a fresh stamp.
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    if (parent_) {
        parent_->UpdateWorld();
        worldScale_ = parent_->worldScale_ * localScale_;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // The offset is scaled, then turned, then moved. Scales multiply per axis, so no shear is
        // carried down.
        worldPosition_ = parent_->worldPosition_ + parent_->worldRotation_ * (parent_->worldScale_ * localPosition_);
    } else {
        worldScale_ = localScale_;
        worldRotation_ = localRotation_;
        worldPosition_ = localPosition_;
    }
    dirty_ = false;
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalPosition(glm::vec3 p) { localPosition_ = p; MarkDirty(); }
void Transform::SetLocalRotation(glm::quat r) { localRotation_ = glm::normalize(r); MarkDirty(); }
void Transform::SetLocalScale(glm::vec3 s) { localScale_ = s; MarkDirty(); }
void Transform::SetLocalEulerAngles(glm::vec3 d) { SetLocalRotation(EulerToQuat(d)); }

glm::vec3 Transform::position() const { UpdateWorld(); return worldPosition_; }
glm::quat Transform::rotation() const { UpdateWorld(); return worldRotation_; }
glm::vec3 Transform::lossyScale() const { UpdateWorld(); return worldScale_; }
glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }

void Transform::SetPosition(glm::vec3 p) {
    if (parent_) {
        glm::vec3 s = parent_->lossyScale();
        glm::vec3 local = glm::inverse(parent_->rotation()) * (p - parent_->position());
        // Undoes the parent's scale last. With an unrotated parent at x = 10 and scale 2, world x
        // = 14 gives local x = 2. An axis scaled to zero has no inverse and gets 0.
        localPosition_ = {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0};
    } else {
        localPosition_ = p;
    }
    MarkDirty();
}

void Transform::SetRotation(glm::quat r) {
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * r : r);
    MarkDirty();
}

void Transform::SetEulerAngles(glm::vec3 d) { SetRotation(EulerToQuat(d)); }

glm::mat4 Transform::localToWorldMatrix() const {
    UpdateWorld();
    glm::mat4 m = glm::translate(glm::mat4(1.0f), worldPosition_) * glm::mat4_cast(worldRotation_);
    return glm::scale(m, worldScale_);
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    UpdateWorld();
    return worldPosition_ + worldRotation_ * (worldScale_ * local);
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    UpdateWorld();
    glm::vec3 p = glm::inverse(worldRotation_) * (world - worldPosition_);
    glm::vec3 s = worldScale_;
    return {s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0, s.z != 0 ? p.z / s.z : 0};
}

void Transform::LookAt(glm::vec3 worldPoint, glm::vec3 worldUp) {
    glm::vec3 dir = worldPoint - position();
    // A target at this position gives no direction to normalize.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    // A direction parallel to up leaves the sideways axis undefined, so z stands in when looking
    // straight along a y up.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = {0, 0, 1};  // straight up or down
    SetRotation(glm::quatLookAtLH(dir, up));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space space) {
    glm::quat q = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::Rotate(glm::vec3 axis, float degrees, Space space) {
    if (glm::dot(axis, axis) < 1e-12f) return;
    glm::quat q = AxisAngle(degrees, glm::normalize(axis));
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::Translate(glm::vec3 delta, Space space) {
    // A Self delta is turned but not scaled, so its length stays in world units.
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return {};
    return children_[static_cast<std::size_t>(index)];
}

// Walks one child level per path part, so "Arm/Hand" needs Hand directly under Arm. The first
// sibling with a matching name wins, and an empty path returns this transform.
Ref<Transform> Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : t->children_)
            if (child->gameObject().name() == part) { next = child; break; }
        if (!next) return {};
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, since the walk starts at this.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

}  // namespace engine
