/*
 * Keeps a list of the fighters that one owner is aware of, and picks out the hostile bullets close
 * to it. FlowTime has to run regularly, since the list is only as fresh as its last call. Noticing
 * takes a shorter distance than keeping: with a weapon range of 8, a fighter at 10 is not noticed,
 * but one already on the list stays until it is beyond 18, dead or hidden.
 */
#include "match/ai/ai_sensor.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/weapons/default_bullet.h"
#include "core/object_pool_controller.h"
#include "match/character_spawn_controller.h"
#include "match/sub_bush.h"
#include "platform/lists.h"

namespace thicket {
namespace {

constexpr float kSearchOutRange = 18;
constexpr float kSearchBulletRange = 5;

}  // namespace

AISensor::AISensor(const Character& owner)
    : _ownerCharacter(&owner), _charIdx(owner.playerIdx), _searchRange(owner.gameData.WP1Range()) {}

void AISensor::FlowTime() {
    for (Character* other : CharacterSpawnController::Instance()->Fighters()) {
        if (other->playerIdx == _charIdx || Contains(_innerRangeCharacterList, other)) continue;
        if (GroundDistance(other->Position(), _ownerCharacter->Position()) <= _searchRange) {
            _innerRangeCharacterList.push_back(other);
        }
    }
    // Runs after the adding, so a dead or hidden fighter that was just added for its distance
    // alone is gone again before anyone reads the list.
    std::erase_if(_innerRangeCharacterList,
                  [this](const Character* other) { return !CanKeepSensing(*other); });
}

bool AISensor::CanKeepSensing(const Character& other) const {
    const float distance = GroundDistance(other.Position(), _ownerCharacter->Position());
    const bool sharesCover = _ownerCharacter->isBush && distance <= SubBush::inBushDistance;
    // An attack gives away a fighter in a bush, and so does an owner who is in a bush close by.
    const bool isHidden = other.isBush && !other.isBushAttack && !sharesCover;
    return distance <= kSearchOutRange && other.IsAlive() && !isHidden && other.isVisible;
}

std::vector<Character*> AISensor::CurrentInnerRangeCharacterList() {
    // Sorts the stored list itself; fighters at equal distances keep their earlier order, so the
    // first does not flicker between them.
    std::ranges::stable_sort(_innerRangeCharacterList, {}, [this](const Character* other) {
        return Distance(other->Position(), _ownerCharacter->Position());
    });
    return _innerRangeCharacterList;
}

std::vector<DefaultBullet*> AISensor::CurrentInRangeBulletList() const {
    std::vector<DefaultBullet*> bullets = ObjectPoolController::Instance()->CurrentUsingBullets();
    std::erase_if(bullets, [this](const DefaultBullet* bullet) {
        return bullet->isGrenade || bullet->attackerIdx == _charIdx ||
               GroundDistance(bullet->Position(), _ownerCharacter->Position()) >= kSearchBulletRange;
    });
    return bullets;
}

const std::vector<SceneObject*>& AISensor::PatrollPointList() {
    return CharacterSpawnController::Instance()->GetPatrollPointList();
}

}  // namespace thicket
