// A switch whose knob slides between a left and a right position.
#pragma once

#include "core/enums.h"
#include "platform/event.h"
#include "platform/scene/component.h"

namespace thicket {

class Button;
class UiRect;

class CustomPushButton : public Component {
public:
    virtual void Initialize(Direction dir);  // Puts it on that side at once.
    void OnTouchButton();                    // During a slide, it turns back.

    Direction Dir = Direction::Left;  // The side that it is on or is sliding to.
    Event<> LeftMoveEndEventListener;
    Event<> RightMoveEndEventListener;
    Event<> MoveEndEventListener;
    Event<> TouchEventListener;

    // Set by the scene.
    Button* _button = nullptr;
    UiRect* _moveTarget = nullptr;
    Vector2 _leftLocation;
    Vector2 _rightLocation;
    SceneObject* _leftObject = nullptr;  // Each shows on the side that the knob has left free.
    SceneObject* _rightObject = nullptr;
    Event<> OnLeftMoveEnd;
    Event<> OnRightMoveEnd;
    Event<> OnMoveEnd;

private:
    void OnCreate() override;
    void OnFrame() override;
    void PlaceTarget(float progress);
    void ShowFreeSide();
    void EndMove();

    bool _move = false;
    float _dt = 0;
};

}  // namespace thicket
