// What an enemy perceives. Walls hide nobody from it; only distance, bushes and invisibility do.
#pragma once

#include <vector>

namespace thicket {

class Character;
class DefaultBullet;
class SceneObject;

class AISensor {
public:
    explicit AISensor(const Character& owner);

    void FlowTime();  // Brings the sensed fighters up to date.

    std::vector<Character*> CurrentInnerRangeCharacterList();  // The nearest first.
    std::vector<DefaultBullet*> CurrentInRangeBulletList() const;
    static const std::vector<SceneObject*>& PatrollPointList();

private:
    bool CanKeepSensing(const Character& other) const;

    const Character* _ownerCharacter;
    int _charIdx;
    float _searchRange;  // A fighter is noticed within this, and then followed much farther.
    std::vector<Character*> _innerRangeCharacterList;
};

}  // namespace thicket
