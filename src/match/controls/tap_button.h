// The skill button.
#pragma once

#include "match/controls/cool_timeable.h"
#include "platform/event.h"
#include "platform/scene/component.h"

namespace thicket {

class Sprite;

class TapButton final : public Component, public ICoolTimeable {
public:
    void OnTouchButton() const;
    void SetButtonLock() const { ShowOverlay(1); }  // Only a look: taps still pass.
    void ChangeIconImage(const Sprite* sprite) const;

    // Set by the scene.
    Image* _buttonIconImage = nullptr;
    Event<> touchEvent;

private:
    void OnFrame() override { UpdateCooltime(); }
};

}  // namespace thicket
