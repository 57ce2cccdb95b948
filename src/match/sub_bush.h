// The marker that follows the player through bushes and lets the player see the enemies hiding close by.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class Character;

class SubBush final : public Component {
public:
    static constexpr float inBushDistance = 1.8f;

    void OnOffBush(bool isOn);

    Character* target = nullptr;

private:
    void OnFrame() override;
    void OnLateFrame() override;
};

}  // namespace thicket
