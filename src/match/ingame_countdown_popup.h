// The countdown before a match: one picture a second, on the engine's clock.
#pragma once

#include <array>
#include <functional>

#include "platform/scene/component.h"

namespace thicket {

class Image;
class Sprite;

class IngameCountdownPopup final : public Component {
public:
    void StartCountdown(std::function<void()> atEnd) { StartSequence(CountDown(std::move(atEnd))); }

    // Set by the scene.
    std::array<const Sprite*, 4> _countSprites{};
    Image* _countdownImage = nullptr;

private:
    Sequence CountDown(std::function<void()> atEnd);
};

}  // namespace thicket
