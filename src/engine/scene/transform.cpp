/*
 * Converts between local and world space and works out rectangles from anchors. Nothing is cached:
 * each world value is computed by climbing the parents, so a moved parent needs no update below
 * it. Only layouts are told of changes, through stale marks that go up the tree and, for stretched
 * children, down.
 */
#include <utility>

#include "engine/scene/scene_object.h"

namespace vrillo {

Vec3 SceneObject::toWorld(Vec3 localPoint) const {
    // Scale, then turn, then shift: with scale 2, a quarter turn about z and position (5, 0, 0),
    // the point (1, 0, 0) lands at (5, 2, 0).
    const Vec3 inParent = localPosition() + rotation_ * (scale_ * localPoint);
    return parent_ ? parent_->toWorld(inParent) : inParent;
}

Vec3 SceneObject::toLocal(Vec3 worldPoint) const {
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    // Undoes the steps in reverse order. The conjugate is the inverse only while the rotation has
    // unit length.
    const Vec3 unscaled = glm::conjugate(rotation_) * (inParent - localPosition());
    // An axis scaled to nothing has no inverse; points keep their distance along it.
    return unscaled / glm::mix(scale_, Vec3(1), glm::equal(scale_, Vec3(0)));
}

Vec3 SceneObject::worldPosition() const {
    return parent_ ? parent_->toWorld(localPosition()) : localPosition();
}

void SceneObject::setWorldPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

Quat SceneObject::worldRotation() const {
    return parent_ ? parent_->worldRotation() * rotation_ : rotation_;
}

void SceneObject::setWorldRotation(Quat rotation) {
    rotation_ = parent_ ? glm::conjugate(parent_->worldRotation()) * rotation : rotation;
}

Vec3 SceneObject::worldScale() const {
    return parent_ ? parent_->worldScale() * scale_ : scale_;
}

Mat4 SceneObject::localMatrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation_);
    return {Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0), Vec4(axes[2] * scale_.z, 0),
            Vec4(localPosition(), 1)};
}

Mat4 SceneObject::worldMatrix() const {
    return parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
}

void SceneObject::place(const Placement& placement) {
    anchorMin_ = placement.anchorMin;
    anchorMax_ = placement.anchorMax;
    pivot_ = placement.pivot;
    sizeDelta_ = placement.sizeDelta;
    setAnchoredPosition(placement.position);
    markResized();
}

void SceneObject::setSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(sizeDelta_, sizeDelta) != sizeDelta) markResized();
}

void SceneObject::markResized() {
    markLayoutStale();
    for (const Object child : children_) {
        // A child whose anchors coincide keeps its size whatever the parent's is, so the walk
        // stops there.
        if (child->anchorMin_ != child->anchorMax_) child->markResized();
    }
}

void SceneObject::markLayoutStale() {
    for (SceneObject* object = this; object != nullptr; object = object->parent_.get()) object->layoutStale_ = true;
}

Vec2 SceneObject::anchorPoint() const {
    const SceneObject* parent = parent_.get();
    if (parent == nullptr) return Vec2(0);
    // With both anchors at 1 and the parent's pivot at 0.5, a parent 200 wide gives an x of 100.
    const Vec2 fromPivot = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent->pivot_;
    // A zero offset needs no parent size, which saves a climb through stretched parents.
    return fromPivot == Vec2(0) ? Vec2(0) : fromPivot * parent->size();
}

Vec2 SceneObject::anchorSpan() const {
    return anchorMin_ == anchorMax_ || !parent_ ? Vec2(0) : (anchorMax_ - anchorMin_) * parent_->size();
}

Rect SceneObject::rect() const {
    const Vec2 extent = size();
    return {-pivot_ * extent, (1.0F - pivot_) * extent};
}

Rect SceneObject::worldRect() const {
    const Rect local = rect();
    const Mat4 matrix = worldMatrix();
    const Vec2 centre = matrix * Vec4(local.centre(), 0, 1);
    // Absolute values add up the reach of both axes: a 200 by 100 rectangle after a quarter turn
    // has half extents of 50 and 100.
    const Vec2 half = (glm::abs(Vec2(matrix[0])) * local.size().x + glm::abs(Vec2(matrix[1])) * local.size().y) * 0.5F;
    return {centre - half, centre + half};
}

}  // namespace vrillo
