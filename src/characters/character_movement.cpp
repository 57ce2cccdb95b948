// How a fighter walks and turns.
#include "characters/character.h"
#include "characters/game_time.h"
#include "characters/obstacle_ray.h"
#include "platform/navigation/navigation_mesh.h"
#include "platform/physics/collider.h"

namespace thicket {
namespace {

constexpr float kPlayerSpeedBonus = 0.2f;
constexpr float kRayOvershoot = 0.5f;

// The navigation mesh keeps clear of walls, so a fighter that leans on one stands a little outside it.
constexpr float kFarthestFromMesh = 1;

}  // namespace

// With a step of 0.2, a radius of 0.5 and a margin of 0.1, the way is free only if the obstacle is
// farther than 0.8. Exactly 0.8 counts as blocked.
bool Character::MoveDistanceCheck(float hitDistance, Vector3 translation, float colliderRad, float errorVal) {
    return Length(translation) + colliderRad + errorVal < hitDistance;
}

float Character::PlayerSpeedBonus() const {
    return isPlayer ? kPlayerSpeedBonus : 0;
}

float Character::GetSpeed() const {
    if (IsLock()) return 0;
    return (gameData.moveSpeed + PlayerSpeedBonus()) * (100 - BuffValue(BuffType::SLOW)) / 100;
}

void Character::Move(Vector3 moveVector) {
    if (!CanMove()) return;
    // Returning here keeps the last _moveVector, so LookAhead still has a direction once the
    // fighter stands still.
    if (moveVector == kZero) {
        _isMove = false;
        return;
    }
    _moveVector = moveVector;
    const float speed = GetSpeed();
    // A locked fighter has speed 0, and its step of no length can still succeed, so the speed is
    // tested too before it counts as walking.
    _isMove = TryStep(Flattened(moveVector), speed * GameDelta(), kWalkingMargin) && speed != 0;
}

void Character::Stop() {
    _isMove = false;
    if (IsShootAnim()) {
        KeepShooting(false);
    } else {
        PlayAnimation(false, currentAttackType, currentAttackInput);
    }
}

// Takes the whole step or none; it neither shortens it nor slides along the wall. The ray ends
// kRayOvershoot past step and radius, so raising the margin above that has no further effect.
bool Character::TryStep(Vector3 direction, float length, float margin) {
    const Vector3 step = Normalized(direction) * length;
    const float radius = collisionCollider->Radius();
    const float reach = Length(step) + radius + kRayOvershoot;
    const auto obstacle =
        ObstacleDistance(AtRayHeight(Position()), direction, reach, Global::LAYER_CHAR_BLOCK);
    if (obstacle && !MoveDistanceCheck(*obstacle, step, radius, margin)) return false;
    StepOnGround(step);
    return true;
}

void Character::StepOnGround(Vector3 step) {
    SetPosition(Flattened(Position() + step));
}

// Needed after movement that skips TryStep, as in Flee. The ray runs from the nearest mesh point
// back to the fighter: a hit means a wall lies between them, and the fighter is moved to the mesh
// point. Without a mesh it stays put.
void Character::LeaveWalls() {
    const NavigationMesh* mesh = NavigationMesh::Current();
    if (mesh == nullptr) return;
    const Vector3 open = Flattened(mesh->NearestPoint(Position()));
    const Vector3 back = Flattened(Position()) - open;
    const bool isCutOff =
        ObstacleDistance(AtRayHeight(open), back, Length(back), Global::LAYER_CHAR_BLOCK).has_value();
    if (isCutOff || Length(back) > kFarthestFromMesh) SetPosition(open);
}

void Character::LookDirection(Vector3 point) {
    if (CanAct()) rotateAxis->LookAt(point);
}

void Character::LookToDirection(Vector3 direction) {
    // Measured from the axis itself, since an offset between it and the fighter's origin would
    // skew the facing.
    LookDirection(rotateAxis->Position() + direction);
}

// An attack that plays holds the facing, rather than turning it the way the fighter walks.
void Character::LookAhead() {
    const bool isAiming = _attackRangeVector != kZero || IsAttackAnim();
    LookToDirection(isAiming ? _attackRangeVector : _moveVector);
}

}  // namespace thicket
