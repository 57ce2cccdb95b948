// The closing zone: once started it shrinks, and hurts everyone outside it more and more.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class SuddenDeath;

// The zone at one moment.
struct SuddenDeathArgs {
    SuddenDeathArgs() = default;
    SuddenDeathArgs(float zoneWidth, Vector3 center, const SuddenDeath* zone);

    float speed = 0;  // A rough rate of shrinking, for the enemies to plan by.
    float width = 0;  // The radius.
    Vector3 centerPos;
    const SuddenDeath* instance = nullptr;
};

class SuddenDeath final : public Component {
public:
    // What the zone's hits carry in place of a fighter's index.
    static constexpr int kAttackerIdx = -1;

    void StartSuddenDeath(Vector3 zeroPoint);  // Only the first call counts.
    void UpdateFunc();                         // Called by the match for each frame of play.

    float Width() const;
    SuddenDeathArgs Args() const { return {Width(), Position(), this}; }
    float SuddenDeathDamage() const { return _suddenDeathDamage; }
    // The zone's next frame works the damage out anew, before its tick.
    void SetSuddenDeathDamage(float damage) { _suddenDeathDamage = damage; }

    // Set by the scene.
    SceneObject* _suddenDeathCircle = nullptr;

private:
    void HurtFightersOutside(float radius) const;

    float _dt = 0;
    bool _playSuddenDeath = false;
    float _suddenDeathTime = 0;
    float _endTime = 0;
    float _suddenDeathDamage = 0;
};

}  // namespace thicket
