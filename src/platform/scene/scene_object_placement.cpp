// Where a scene object stands. Its world matrix is worked out when read, and kept until something above
// moves.
#include <glm/matrix.hpp>

#include "platform/scene/scene_object.h"

namespace thicket {

// The setters return early on an unchanged value, so OnMoved is not raised and cached matrices
// stay valid.
void SceneObject::SetLocalPosition(Vector3 position) {
    if (position == _localPosition) return;
    _localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (rotation == _localRotation) return;
    // SetRotation inverts a rotation by taking its conjugate, which is right only for unit
    // quaternions.
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    MarkMoved();
}

// Below a stale object everything is stale already.
void SceneObject::MarkMoved() {
    // WorldMatrix refreshes the parent before it clears its own flag, so a fresh object never has
    // a stale one above it. Several moves between two reads raise OnMoved once.
    if (_isWorldMatrixStale) return;
    _isWorldMatrixStale = true;
    for (const auto& component : _components) component->OnMoved();
    for (const auto& child : _children) child->MarkMoved();
}

const Matrix4& SceneObject::WorldMatrix() const {
    if (_isWorldMatrixStale) {
        Matrix4 local = glm::mat4_cast(_localRotation);
        // Scaling the columns of the rotation applies the scale first and the rotation after it.
        for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
        local[3] = glm::vec4(_localPosition, 1);
        _worldMatrix = _parent == nullptr ? local : _parent->WorldMatrix() * local;
        _isWorldMatrixStale = false;
    }
    return _worldMatrix;
}

Quaternion SceneObject::Rotation() const {
    return _parent == nullptr ? _localRotation : _parent->Rotation() * _localRotation;
}

// Multiplies axis by axis and ignores rotations: a parent of (2, 1, 1) and a child of (3, 1, 1)
// give (6, 1, 1).
Vector3 SceneObject::Scale() const {
    return _parent == nullptr ? _localScale : _parent->Scale() * _localScale;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent == nullptr ? position : _parent->ToLocal(position));
}

void SceneObject::SetRotation(Quaternion rotation) {
    // Rotation() puts the parent's rotation on the left, so its inverse must go on the left here.
    SetLocalRotation(_parent == nullptr ? rotation : glm::conjugate(_parent->Rotation()) * rotation);
}

void SceneObject::LookAt(Vector3 point) {
    const Vector3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction));
}

Vector3 SceneObject::ToWorld(Vector3 localPoint) const {
    return Vector3(WorldMatrix() * glm::vec4(localPoint, 1));
}

Vector3 SceneObject::ToLocal(Vector3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // A zero scale on an axis leaves no inverse. Otherwise, for an unrotated object at (10, 0, 0)
    // with scale 2, the world point (14, 0, 0) becomes (2, 0, 0).
    if (glm::determinant(axes) == 0) return kZero;
    return glm::inverse(axes) * (worldPoint - Position());
}

}  // namespace thicket
