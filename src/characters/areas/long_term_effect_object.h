// An area that stays for its weapon's life time. Whoever steps in has its status effect until the area ends.
// Its model keeps the size that its template gives it.
#pragma once

#include "characters/areas/grenade_effect_object.h"

namespace thicket {

class SphereCollider;

class LongTermEffectObject : public GrenadeEffectObject {
public:
    void Enable() override;
    void Disable() override;

    // Set by the template.
    SphereCollider* _rangeCollider = nullptr;

protected:
    void OnFrame() override;

    virtual void RemoveInrangeList(Character& /*fighter*/) {}  // It has walked out.
    void TakeEffectBack(Character& fighter);

    std::vector<Character*> _currentInrangeList;  // As of the last physics step.

private:
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;
    void GiveEffect(Character& fighter);

    std::vector<Character*> _beforeInrangeList;
    std::vector<Character*> _affectedList;  // Those who have the effect, inside or not.
    float _lifeTimeDT = 0;
};

}  // namespace thicket
