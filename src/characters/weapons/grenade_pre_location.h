// The pooled mark where a grenade will land: the area's circle, filling up as the burst comes nearer.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class GrenadePreLocation final : public Component {
public:
    void Initialize(Vector3 position, float range, int throwerIdx);

    int attackerIdx = 0;
    bool isTimeflow = false;
    float WaitTime = 0;  // Set by the grenade: how long the mark stays.

    // Set by the template.
    SceneObject* _totalRangeRendererObject = nullptr;
    SceneObject* _currentTimeRendererObject = nullptr;

private:
    void OnFrame() override;
    void ShowProgress();

    float _range = 0;  // The radius of the area that the grenade will leave.
    float _waitDeltaTime = 0;
};

}  // namespace thicket
