/*
 * Counts down in game time while the prop is in use, then runs the callback and returns the prop
 * to the pool.
 */
#include "characters/areas/skill_object.h"

#include "characters/game_time.h"
#include "core/object_pool_controller.h"

namespace thicket {

// Without a callback the empty default replaces one left from an earlier use.
void SkillObject::SetAutoRemove(float time, std::function<void()> callback) {
    _removeTime = time;
    _removeCallback = std::move(callback);
}

void SkillObject::OnFrame() {
    if (!isUsed) return;
    _removeTime -= GameDelta();
    if (_removeTime > 0) return;
    isUsed = false;
    if (_removeCallback) _removeCallback();
    ObjectPoolController::Instance()->ReturnToPool(*this);
}

}  // namespace thicket
