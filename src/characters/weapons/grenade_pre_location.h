// The pooled mark where a grenade will land: the area's circle, filling up as the burst comes nearer.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class GrenadePreLocation final : public Component {
public:
    void SetWaitTime(float time) { _waitTime = time; }
    void Initialize(Vector3 position, float range, int throwerIdx);

    int attackerIdx = 0;
    bool isTimeflow = false;

    // Set by the template.
    SceneObject* _totalRangeRendererObject = nullptr;
    SceneObject* _currentTimeRendererObject = nullptr;

private:
    void OnFrame() override;
    void ShowProgress();

    float _waitTime = 0;
    float _waitDeltaTime = 0;
};

}  // namespace thicket
