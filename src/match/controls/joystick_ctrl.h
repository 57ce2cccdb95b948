// What the sticks share: a knob that follows the finger within a base, and the events that tell of it.
#pragma once

#include "match/controls/ctrl_event_args.h"
#include "platform/color.h"
#include "platform/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace thicket {

class Image;
class UiRect;

class JoystickCtrl : public Component, public PressHandler, public DragHandler {
public:
    Vector3 DirectionVector() const { return AtHeight(inputVector, 0); }
    Vector2 Direction() const { return inputVector; }
    float Horizontal() const { return inputVector.x; }
    float Vertical() const { return inputVector.y; }
    bool IsControlling() const { return inputVector != Vector2(); }

    // How far the base must reach, in its own units, for a finger's travel to be a full deflection.
    float RadiusFor(float screenUnits) const;

    Event<const CtrlEventArgs&> OnTapDownEventListener;
    Event<const CtrlEventArgs&> OnDragEventListener;
    Event<const CtrlEventArgs&> OnTapUpEventListener;

    // Set by the scene.
    UiRect* _container = nullptr;  // The part that jumps to the finger.
    Image* _backgroundImage = nullptr;
    Image* _handleImage = nullptr;
    Image* _buttonIconImage = nullptr;
    float handleLimitRange = 1;
    int buttonNumber = CtrlEventArgs::kMoveStick;

protected:
    explicit JoystickCtrl(float moveAmountAdjust) : _moveAmountAdjust(moveAmountAdjust) {}

    void OnStart() override;

    void TakeHold();
    void JumpTo(const PointerEvent& event);
    bool Follow(const PointerEvent& event);  // Whether the stick is now out of its dead zone.
    void LetGo();
    void PutBack() const;  // To its resting place, with the knob in the middle and the base hidden.

    CtrlEventArgs MakeEvent(TouchEvent type, bool isAble) const;
    void SendDrag();
    void SendCancel() const { OnDragEventListener.Raise(MakeEvent(TouchEvent::Cancel, false)); }

    void SetButtonColor(Color color) const;
    void OnOffBackground(bool isOn) const;

    Vector2 inputVector;
    Vector2 _joystickCenter;  // In the world.
    bool _isTouch = false;

private:
    static constexpr float _defaultAlpha = 160.0f / 255;  // Of the knob and the icon at rest.
    static constexpr float _removeDistance = 0.2f;        // The dead zone's radius, in full deflections.

    Sequence SendEndDrag();

    float _moveAmountAdjust;  // The base's units to a world unit of the finger's travel.
    Vector2 _startPosition;
    SequenceHandle _endDrag;
};

}  // namespace thicket
