// Keys that stand in for fingers. They cause the same pointer events, so an element knows only touches.
// The finger lands in the middle of the component's own element, and not at all while something covers that.
#pragma once

#include <optional>

#include "platform/input/input.h"
#include "platform/scene/listed.h"

namespace thicket {

class KeyFinger : public Listed<KeyFinger> {
public:
    // Called in each frame, just before the pointer events.
    virtual void ReadKeys() = 0;

protected:
    bool IsDown() const { return _landing.has_value(); }
    void Press();
    void Pull(Vector2 offset);
    void Lift(TouchPhase phase = TouchPhase::Ended);

private:
    void OnDisable() override;
    void Report(TouchPhase phase) const;

    std::optional<Vector2> _landing;
    Vector2 _offset;
};

// Holds a finger on the element while any of W, A, S and D is held, and pulls it their way.
class KeyStick final : public KeyFinger {
public:
    explicit KeyStick(float travel) : _travel(travel) {}  // In screen units.

    void ReadKeys() override;

private:
    float _travel;
};

// Taps the element when the key goes down.
class KeyTap final : public KeyFinger {
public:
    explicit KeyTap(Key key) : _key(key) {}

    void ReadKeys() override;

private:
    Key _key;
    bool _isTapOwed = false;
};

}  // namespace thicket
