// What takes a fighter out of its controller's hands: knock-back, charm and fear.
#include "characters/character.h"
#include "characters/game_time.h"
#include "core/particle.h"

namespace thicket {
namespace {

constexpr float kPushTime = 0.1f;
constexpr float kCharmPull = 0.05f;
constexpr float kFearTime = 3;
constexpr float kFearSpeed = 1;

// Where something that rushes along `dir` shoves a fighter, by the side from which it touches it.
Vector3 Aside(Vector3 fighter, Vector3 touch, Vector3 dir) {
    const bool isFromWest = touch.x < fighter.x;
    const bool isFromSouth = touch.z < fighter.z;
    const Vector3 mirrored{dir.z, dir.y, dir.x};
    if (dir.x > 0) return isFromSouth ? mirrored : Vector3{dir.z, dir.y, -dir.x};
    if (isFromWest == isFromSouth) return mirrored;
    return {-dir.z, dir.y, isFromWest ? dir.x : -dir.x};
}

}  // namespace

float Character::BuffValue(BuffType type) const {
    const auto buff = buffState.find(type);
    return buff != buffState.end() ? buff->second : 0;
}

// Out of sight in a bush, even the player's own fighter wears no marks. Those of a fighter that the player
// cannot see would give it away.
void Character::PlayBuffEffect() {
    const bool isUnmarked = (IsHiddenInBush() && !isVisible) || _isHidden;
    const bool showsSlow = IsSlow() && !isUnmarked;
    _lockEffectObject->SetActive(IsLock() && !isUnmarked);
    _slowEffectParticle->SetActive(showsSlow);
    if (showsSlow) _slowEffectParticle->Play(false);
}

void Character::KnockBack(Vector3 dir, float power) {
    if (!isKnockback) StartSequence(Push(dir, power));
}

void Character::KnockBack(Vector3 pos, Vector3 dir, float power) {
    if (isKnockback) return;
    if (IsAlive()) ForcedPlayAnimation("Idle");
    StartSequence(Push(Aside(Position(), pos, dir), power));
}

Sequence Character::Push(Vector3 dir, float power) {
    isKnockback = true;
    for (float elapsed = 0; elapsed < kPushTime;) {
        elapsed += GameDelta();
        TryStep(dir, power * GameDelta(), kWalkingMargin);
        co_await NextFrame();
    }
    isKnockback = false;
}

void Character::Charm(Vector3 pos) {
    TurnOffAllPreLine();
    isCharmed = true;
    if (!IsAlive()) return;
    rotateAxis->LookAt(pos);
    if (!isFeared || IsHeldInPlace()) return;
    ForcedPlayAnimation("Run");
    Object().Translate((pos - Position()) * gameData.moveSpeed * kCharmPull * GameDelta());
}

void Character::Fear(Vector3 pos) {
    TurnOffAllPreLine();
    if (IsHeldInPlace()) return;
    if (IsAlive()) ForcedPlayAnimation("Run");
    StartSequence(Flee(pos));
}

Sequence Character::Flee(Vector3 pos) {
    isFeared = true;
    const Vector3 look = Position() - pos;
    for (float elapsed = 0; elapsed < kFearTime;) {
        elapsed += GameDelta();
        rotateAxis->LookAt(Position() + look);
        if (!IsHeldInPlace()) Object().Translate(Normalized(Position() - pos) * kFearSpeed * GameDelta());
        co_await NextFrame();
    }
    isFeared = false;
    LeaveWalls();
}

}  // namespace thicket
