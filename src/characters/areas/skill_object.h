// A pooled prop that a skill places for a fixed time.
#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace thicket {

class SkillObject final : public Component {
public:
    void SetAutoRemove(float time, std::function<void()> callback = {});

    bool isUsed = false;

private:
    void OnFrame() override;

    float _removeTime = 0;
    std::function<void()> _removeCallback;
};

}  // namespace thicket
