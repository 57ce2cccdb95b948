// The arc of a throw and the circle where it lands. Its points also serve a throw while it is hidden.
#pragma once

#include "characters/weapons/flight_curve.h"
#include "platform/scene/component.h"

namespace thicket {

class LineRenderer;

class GrenadeRangeIndicator final : public Component {
public:
    void Setting(float arcHeight, float endPointRange);

    // Aims as far as the range goes, or a little short of a high wall.
    void Search(Vector3 origin, Vector3 direction, float maxRange);
    void ForcedChangeEndPoint(Vector3 point);
    FlightCurve TriPoint() const;

    // Set by the template.
    SceneObject* startPoint = nullptr;
    SceneObject* endPoint = nullptr;
    SceneObject* _endPointCircle = nullptr;
    LineRenderer* _lineRenderer = nullptr;
    int vertexCount = 12;
    float height = 0;  // Of the control point.

private:
    void OnLateFrame() override { DrawFlyLine(); }
    void DrawFlyLine();
};

}  // namespace thicket
