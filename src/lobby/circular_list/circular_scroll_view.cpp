/*
 * Turns drags, wheel notches and unit moves into slides and plays them frame by frame. Each input
 * sets a distance and a number of frames through StartSlide, replacing the slide before it.
 * MoveBoxes then takes a step from that distance each frame and passes it to the boxes, which wrap
 * round by themselves. When snapping is on, the slide after a drag ends by starting another one
 * that brings the nearest box to the centre.
 */
#include "lobby/circular_list/circular_scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"

namespace thicket {
namespace {

// A flick is over within so many movements and crosses this share of half the canvas.
constexpr int kLongestFlick = 14;
// On a canvas 800 units long with moveAdjust 1, half is 400, so a flick must cross more than about
// 267.
constexpr float kFlickReach = 2.0f / 3;
constexpr float kFlickBoost = 5;

}  // namespace

// The order matters: InitBox copies the measures and uses the box's number, so both must be set
// before it runs.
void CircularScrollView::Init() {
    _parentCanvas = Object().FindInParents<Canvas>();
    if (_parentCanvas == nullptr) throw std::logic_error("A circular list must lie in a canvas");
    MeasureRing();
    LinkBoxes();
    for (ListBox* box : boxList) box->InitBox();
    SetSlidingToCenter();
    OnScrollStopEventListener.Raise();
}

void CircularScrollView::MeasureRing() {
    canvasMaxPos_L = _parentCanvas->LocalRect().Size() / 2.0f * moveAdjust;
    unitPos_L = canvasMaxPos_L / boxGapFactor;
    // Half a unit more than half the ring at each end. With units of 200 and 5 boxes the bounds
    // are 600 and -600; the float division keeps the half for even counts.
    upperBoundPos_L = unitPos_L * (static_cast<float>(boxList.size() + 1) / 2);
    lowerBoundPos_L = -upperBoundPos_L;
}

void CircularScrollView::LinkBoxes() {
    const std::size_t count = boxList.size();
    for (std::size_t at = 0; at < count; ++at) {
        boxList[at]->listBoxID = static_cast<int>(at);
        // Adding the count first keeps the unsigned index from going below zero at box 0, whose
        // predecessor is the last box.
        boxList[at]->lastListBox = boxList[(at + count - 1) % count];
        boxList[at]->nextListBox = boxList[(at + 1) % count];
    }
}

void CircularScrollView::OnBeginDrag(const PointerEvent& event) {
    // Undoes a step toward the camera before the row moves. Listeners are told last, when
    // IsDragged is already true.
    for (ListBox* box : boxList) box->BackToZeroZ();
    DragPositionHandler(event, TouchPhase::Began);
    OnScrollBeginEventListener.Raise();
}

void CircularScrollView::OnDrag(const PointerEvent& event) {
    DragPositionHandler(event, TouchPhase::Moved);
}

void CircularScrollView::OnEndDrag(const PointerEvent& event) {
    DragPositionHandler(event, TouchPhase::Ended);
}

Vector3 CircularScrollView::ToListUnits(Vector2 onScreen) const {
    // Screen pixels become canvas units first: 300 pixels at a scale factor of 1.5 are 200.
    return {onScreen / _parentCanvas->ScaleFactor() * moveAdjust * touchAmountAdjust, 0};
}

void CircularScrollView::DragPositionHandler(const PointerEvent& event, TouchPhase phase) {
    _isDragged = phase != TouchPhase::Ended;
    if (phase == TouchPhase::Began) {
        _numOfInputFrames = 0;
        _startInputPos_L = ToListUnits(event.position);
        // A touch stops a running slide where it is.
        _slidingFramesLeft = 0;
    } else if (phase == TouchPhase::Moved) {
        ++_numOfInputFrames;
        _deltaInputPos_L = ToListUnits(event.delta);
        StartSlide(_deltaInputPos_L, 1);
    } else {
        _endInputPos_L = ToListUnits(event.position);
        CalculateSlideAmount();
    }
}

// Reach is measured from start to end, so going back and forth counts for little. The slide
// carries on the last movement, five times as far and for twice the frames after a flick. When
// snapping it is cut to a quarter: 35 frames become 8, since the snap adds its own.
void CircularScrollView::CalculateSlideAmount() {
    const float reach = std::abs((_endInputPos_L - _startInputPos_L)[Axis()]);
    const bool isFast = _numOfInputFrames <= kLongestFlick && reach > canvasMaxPos_L[Axis()] * kFlickReach;
    const int frames = isFast ? boxSlidingFrames * 2 : boxSlidingFrames;
    StartSlide(_deltaInputPos_L * (isFast ? kFlickBoost : 1), alignMiddle ? frames / 4 : frames);
    _needToAlignToCenter = alignMiddle;
}

void CircularScrollView::ScrollDeltaHandler(Vector2 scrollDelta) {
    // A notch up moves a vertical list by one unit and a horizontal one by minus one.
    if (scrollDelta.y != 0) SetUnitMove((scrollDelta.y > 0) == IsHorizontal() ? -1 : 1);
}

void CircularScrollView::SetUnitMove(int units) {
    // What is left of a running slide is added, so quick calls do not lose distance: a unit of 200
    // with 80 left gives 280.
    const Vector3 stillToGo = _slidingFramesLeft > 0 ? _slidingDistanceLeft : kZero;
    StartSlide(Vector3(unitPos_L * static_cast<float>(units), 0) + stillToGo, boxSlidingFrames);
}

void CircularScrollView::SetSlidingToCenter() {
    StartSlide(FindDeltaPositionToCenter(), boxSlidingFrames);
}

void CircularScrollView::StartSlide(Vector3 distance, int frames) {
    _slidingDistanceLeft = distance;
    _slidingFramesLeft = frames;
}

void CircularScrollView::MoveBoxes() {
    if (_slidingFramesLeft <= 0) return;
    if (--_slidingFramesLeft > 0) {
        // Each step is a share of what remains, which eases the slide out: at 0.2, a distance of
        // 100 moves 20, then 16.
        _slidingDistance = _slidingDistanceLeft * boxSlidingSpeedFactor;
    } else if (std::exchange(_needToAlignToCenter, false)) {
        // The last frame's step is taken once more, and the snap makes up for it.
        SetSlidingToCenter();
        OnScrollStopEventListener.Raise();
    } else {
        // The last frame takes the whole rest, so the slide ends exactly at its distance.
        _slidingDistance = _slidingDistanceLeft;
    }
    for (ListBox* box : boxList) box->UpdatePosition(_slidingDistance);
    _slidingDistanceLeft -= _slidingDistance;
}

Vector3 CircularScrollView::FindDeltaPositionToCenter() const {
    // Stays infinite if no box is running; the boxes then ignore the step, as it is not finite.
    float nearest = std::numeric_limits<float>::infinity();
    for (const ListBox* box : boxList) {
        const float offset = box->OffsetFromCenter();
        if (box->IsRunning() && std::abs(offset) < std::abs(nearest)) nearest = offset;
    }
    Vector3 delta;
    delta[Axis()] = -nearest;
    return delta;
}

ListBox* CircularScrollView::GetCenteredBox() const {
    const auto distance = [](const ListBox* box) { return std::abs(box->OffsetFromCenter()); };
    // The minimum of an empty range is undefined, hence the check.
    return boxList.empty() ? nullptr : std::ranges::min(boxList, {}, distance);
}

int CircularScrollView::GetCenteredContentID() const {
    const ListBox* box = GetCenteredBox();
    // 0 is also the index of the first item, so it does not tell an empty list apart.
    return box != nullptr ? box->GetContentID() : 0;
}

}  // namespace thicket
