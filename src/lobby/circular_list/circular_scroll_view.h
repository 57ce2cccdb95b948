// An endless row of boxes that follows a finger, eases out after it lifts, and may snap a box to its centre.
// Slides are counted in frames. Lengths that end in _L are in list units, those of the boxes' parent.
#pragma once

#include <vector>

#include "lobby/circular_list/list_bank.h"
#include "lobby/circular_list/list_box.h"
#include "platform/event.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_handler.h"

namespace thicket {

class Canvas;

using IControlEventHandler = DragHandler;
using ListBoxClickEvent = Event<int>;  // With the tapped box's content index.

class CircularScrollView final : public Component, public IControlEventHandler {
public:
    enum class Direction { Vertical, Horizontal };

    // Once, after the owner has filled `boxList`, the bank and `centeredContentID`.
    void Init();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // These add to a running slide, and neither snap nor raise scroll-stop.
    void MoveOneUnitUp() { SetUnitMove(1); }
    void MoveOneUnitDown() { SetUnitMove(-1); }
    void ScrollDeltaHandler(Vector2 scrollDelta);  // One unit a notch. The list itself ignores the wheel.

    void SetSlidingToCenter();

    ListBox* GetCenteredBox() const;  // Null only without boxes.
    int GetCenteredContentID() const;
    bool IsDragged() const { return _isDragged; }
    bool IsHorizontal() const { return direction == Direction::Horizontal; }
    int Axis() const { return IsHorizontal() ? 0 : 1; }  // As an index into a vector.

    Event<> OnScrollBeginEventListener;
    Event<> OnScrollStopEventListener;  // As Init ends, and as a snap starts.

    // Set by the scene.
    bool alignMiddle = false;
    Direction direction = Direction::Vertical;
    ListBank* listBank = nullptr;
    int centeredContentID = 0;  // The box that starts at the centre.
    std::vector<ListBox*> boxList;
    ListBoxClickEvent onBoxClick;
    Vector3 zeroPoint;     // Where the row lies, across its axis.
    float moveAdjust = 1;  // List units to a canvas unit.
    float touchAmountAdjust = 1;
    float boxGapFactor = 2;  // How many boxes fit in half the canvas.
    int boxSlidingFrames = 35;
    float boxSlidingSpeedFactor = 0.2f;  // The share of what is left that a frame moves.
    bool isCurvature = false;
    float listCurvature = 0.3f;
    float positionAdjust = -0.7f;
    float centerBoxScaleRatio = 0.32f;

    // Worked out by Init.
    Vector2 canvasMaxPos_L;
    Vector2 unitPos_L;
    Vector2 lowerBoundPos_L;
    Vector2 upperBoundPos_L;

private:
    void OnFrame() override { MoveBoxes(); }
    void MeasureRing();
    void LinkBoxes();
    Vector3 ToListUnits(Vector2 onScreen) const;
    void DragPositionHandler(const PointerEvent& event, TouchPhase phase);
    void CalculateSlideAmount();
    void SetUnitMove(int units);
    void StartSlide(Vector3 distance, int frames);
    void MoveBoxes();
    Vector3 FindDeltaPositionToCenter() const;

    Canvas* _parentCanvas = nullptr;
    Vector3 _startInputPos_L;
    Vector3 _endInputPos_L;
    Vector3 _deltaInputPos_L;
    int _numOfInputFrames = 0;
    int _slidingFramesLeft = 0;
    Vector3 _slidingDistance;  // This frame's step.
    Vector3 _slidingDistanceLeft;
    bool _needToAlignToCenter = false;
    bool _isDragged = false;
};

}  // namespace thicket
