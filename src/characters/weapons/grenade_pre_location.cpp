/*
 * Initialize places the mark and restarts its clock; each frame then widens the inner circle until
 * the time is up and the mark returns to the pool. WaitTime must be set, and not zero, before
 * Initialize.
 */
#include "characters/weapons/grenade_pre_location.h"

#include "characters/game_time.h"
#include "core/object_pool_controller.h"

namespace thicket {

void GrenadePreLocation::Initialize(Vector3 position, float range, int throwerIdx) {
    attackerIdx = throwerIdx;
    // A range of 6 gives a scale of 3.
    _range = range / 2;
    isTimeflow = true;
    _waitDeltaTime = 0;
    _totalRangeRendererObject->SetLocalScale({_range, _range, 1});
    SetPosition(position);
    ShowProgress();
}

void GrenadePreLocation::OnFrame() {
    if (!isTimeflow) return;
    _waitDeltaTime += GameDelta();
    if (WaitTime <= _waitDeltaTime) {
        isTimeflow = false;
        // ShowProgress still runs after this and so leaves the inner circle empty.
        _waitDeltaTime = 0;
        ObjectPoolController::Instance()->ReturnToPool(*this);
    }
    ShowProgress();
}

// The filling circle is a child of the full one.
void GrenadePreLocation::ShowProgress() {
    const float share = _waitDeltaTime / WaitTime;
    _currentTimeRendererObject->SetLocalScale({share, share, 1});
}

}  // namespace thicket
