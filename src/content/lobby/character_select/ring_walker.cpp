#include "content/lobby/character_select/ring_walker.h"

#include <algorithm>
#include <cmath>

#include "lobby/circular_list/circular_scroll_view.h"
#include "platform/render/camera.h"
#include "platform/render/world_sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/services/time.h"

namespace thicket {
namespace {

// Distances from the centre are in places: 1 is where a neighbour rests.
constexpr float kTakeOff = 0.2f;
constexpr float kLanding = 0.7f;
constexpr float kHopHeight = 0.22f;
constexpr float kNeighbourDepth = 4.2f;
constexpr float kDepthPerFurtherPlace = 0.8f;
constexpr float kFacing = 196;  // At the camera, and a little aside.
constexpr float kTurnPerPlace = 12;
constexpr float kStepBackShare = 0.25f;
constexpr float kHaloFrom = 0.1f;  // Lengths of the step forward.
constexpr float kHaloFull = 0.6f;
constexpr float kHaloDegreesPerSecond = 9;

float DepthAt(float places) {
    // Slow at first, so that the two who change places pass close by the stump.
    const float share = Clamp01(places);
    const float eased = share * share * share * (4 - 3 * share);
    return kNeighbourDepth * eased + kDepthPerFurtherPlace * (places - share);
}

float HeightAt(float places, float stumpHeight) {
    const float flown = Clamp01(InverseLerp(kTakeOff, kLanding, places));
    return stumpHeight * (1 - flown) + kHopHeight * 4 * flown * (1 - flown);
}

}  // namespace

void RingWalker::OnLateFrame() {
    const Vector3 box = Object().Parent()->Position();
    const float places = box.x / _list.unitPos_L.x;

    // The box jumps back into the row when a drag begins; the fighter takes a few frames over it.
    _stepForward = std::max(-box.z, Lerp(_stepForward, -box.z, kStepBackShare));

    Vector3 spot(0, HeightAt(std::abs(places), box.y), DepthAt(std::abs(places)) - _stepForward);
    spot.x = box.x * _camera.WorldToScreen(spot).z / _camera.WorldToScreen(_list.zeroPoint).z;
    SetPosition(spot);
    Object().SetRotation(Euler(0, kFacing + kTurnPerPlace * places, 0));
    ShowHalo(std::abs(places));
}

// A fighter who was in the middle before keeps its step forward, but the light is for the one on the stump.
void RingWalker::ShowHalo(float places) {
    const float onStump = InverseLerp(kTakeOff, 0, places);
    _halo.color.a = Clamp01(InverseLerp(kHaloFrom, kHaloFull, _stepForward)) * onStump;
    _halo.SetEnabled(_halo.color.a > 0);
    _halo.Object().SetLocalRotation(Euler(0, 0, kHaloDegreesPerSecond * Time::Delta()) *
                                    _halo.Object().LocalRotation());
}

}  // namespace thicket
