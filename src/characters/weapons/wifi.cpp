/*
 * Resets size and hit list at launch, widens with each step and strikes a fighter only on first
 * contact.
 */
#include "characters/weapons/wifi.h"

#include "characters/game_time.h"
#include "platform/lists.h"
#include "platform/physics/collider.h"

namespace thicket {

void Wifi::Enable() {
    // A pooled wave still has the size and the victims of its last flight.
    Object().SetLocalScale(Vector3(_wifiScales.front()));
    _hittedList.clear();
    DirectBullet::Enable();
}

void Wifi::Move() {
    DirectBullet::Move();
    // Range over speed is the flight time: from 1 to 3 over a range of 10 at speed 5 is 1 a
    // second.
    const float growthPerSecond = (_wifiScales.back() - _wifiScales.front()) / (_range / _speed);
    Object().SetLocalScale(Object().LocalScale() + Vector3(growthPerSecond * GameDelta()));
}

void Wifi::OnTriggerEnter(Collider& other) {
    Character* target = isUsed ? IsHitCharacter(other) : nullptr;
    if (target == nullptr || Contains(_hittedList, target)) return;
    _hittedList.push_back(target);
    Strike(*target, other.Position());
}

}  // namespace thicket
