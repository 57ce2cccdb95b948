// A bar that shows a value from 0 to 1.
#pragma once

#include "platform/scene/component.h"

namespace thicket {

class Image;

class Slider final : public Component {
public:
    float Value() const { return _value; }
    void SetValue(float value);

    Image* fillImage = nullptr;

private:
    float _value = 0;
};

}  // namespace thicket
