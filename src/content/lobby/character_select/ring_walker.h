// Bends the list's straight row into a ring. It sits under a box, and as the box leaves the centre it hops
// off the stump and falls back into the clearing, while on the screen it stays level with the box and the
// finger.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class Camera;
class CircularScrollView;
class WorldSprite;

class RingWalker final : public Component {
public:
    // The halo lights up as the fighter in the middle steps forward.
    RingWalker(const CircularScrollView& list, const Camera& camera, WorldSprite& halo)
        : _list(list), _camera(camera), _halo(halo) {}

private:
    void OnLateFrame() override;
    void ShowHalo(float places);

    const CircularScrollView& _list;
    const Camera& _camera;
    WorldSprite& _halo;
    float _stepForward = 0;
};

}  // namespace thicket
